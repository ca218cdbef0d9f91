#pragma once

#include "engine/animation/animator.h"
#include "sample/prelude.h"

namespace sample::ui {

/// Three buttons to the game's pages, which pay a bonus the first time, and a button to rate the game.
Animator& AddFollowUsPage(Object& canvas);

}  // namespace sample::ui
