#pragma once

namespace sample::ui {

/// The casino corner by the start: a zone for each of the two games, whose HUD button opens its page, and the
/// carousel that lists both. The HUD must be made first.
void AddMiniGames();

/// Our promotion strip along the top of the HUD, and the house-ad pages.
void AddPromotion();

}  // namespace sample::ui
