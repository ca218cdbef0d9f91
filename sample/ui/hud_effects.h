// The HUD's small behaviours that follow the state of play: what it hides, and what it draws the eye to.
#pragma once

namespace sample::ui {

/// Puts them on the HUD's vitals, its upgrade button and the quest-complete panel, which must exist.
void AddHudEffects();

}  // namespace sample::ui
