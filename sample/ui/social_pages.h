#pragma once

#include "engine/animation/animator.h"
#include "sample/prelude.h"

namespace game {
class RateGame;
}

namespace sample::ui {

/// Three buttons to the game's pages, which pay a bonus the first time, and a button to rate the game.
Animator& AddFollowUsPage(Object& canvas);

/// The five-star rating pop-up, hidden until something opens it.
RateGame& AddRatePopUp(Object& parent, const std::string& name);

}  // namespace sample::ui
