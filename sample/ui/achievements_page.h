#pragma once

#include "engine/animation/animator.h"
#include "sample/prelude.h"

namespace sample::ui {

/// The eleven achievements below the holder: the game's event manager, or, with their targets, the menu's copies.
void AddAchievements(Object& holder, bool menuCopies);
/// The pop-up of a completed achievement, over the game's HUD.
void AddAchievementPopUp(Object& canvas);
/// The page that lists every achievement with its progress, closed by its back arrow.
Animator& AddAchievementsPage(Object& canvas);

}  // namespace sample::ui
