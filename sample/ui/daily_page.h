#pragma once

#include "engine/animation/animator.h"
#include "sample/prelude.h"

namespace game {
class N_UIGame;
class UIGame;
}  // namespace game

namespace sample::ui {

/// The menu's daily reward page: the week's ladder, what the chosen day pays, and the two claims. Its openers on the
/// pause page and on the HUD's top bar must be there already.
Animator& AddDailyPage(UIGame& game, N_UIGame& menu);

}  // namespace sample::ui
