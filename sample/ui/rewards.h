#pragma once

namespace sample::ui {

/// Adds the reward panel, the help offers and their openers, the in-game reward offer and the lucky wheel to the Game
/// scene, after its menu.
void AddRewardPanels();

}  // namespace sample::ui
