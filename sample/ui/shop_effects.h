// The shine and the light that draw the eye to the shop's buttons.
#pragma once

namespace sample::ui {

/// Puts them on the menu's shop button, the shop page's card and buy buttons and the HUD's quick-use buttons, which
/// must exist.
void AddShopEffects();

}  // namespace sample::ui
