#pragma once

#include "engine/animation/animator.h"
#include "sample/prelude.h"

namespace sample::ui {

/// The page of help that a rewarded video buys, with free gems beside it.
Animator& AddHelpPage(Object& canvas);
/// The offer of more time beside a quest's countdown, and the dialog that asks for the video of every offer.
void AddHelpOffers();

}  // namespace sample::ui
