#pragma once

#include "game/player/locomotion/animation_controller.h"
#include "sample/characters/looks.h"
#include "sample/prelude.h"

namespace sample {

/// Gives an object that has its Player everything that it moves with: body, capsule, animator and controller, the
/// child "Model" with that look, the sensors and the rope. Climbing, rope and flight are on. The HUD's buttons are
/// left to the caller.
AnimationController& SetUpLocomotion(Object& hero, const Look& look);

}  // namespace sample
