// The shine and the light that draw the eye to the shop's buttons.
#pragma once

namespace sample::ui {

/// Puts them on the menu's shop button and on the shop page's cards and buy buttons, which must exist.
void AddShopEffects();

}  // namespace sample::ui
