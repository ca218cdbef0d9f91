#pragma once

#include "engine/animation/animation_name.h"
#include "game/vehicles/vehicle_specific.h"

namespace engine {
class Animator;
}

namespace game {

/// What is particular to one model of helicopter: its cabin door and how long getting out takes.
class HelicopterSpecific : public VehicleSpecific {
public:
    static constexpr engine::AnimationName OpenCabineTrigger = "Open";
    static constexpr engine::AnimationName EnterAnimatorBool = "EnterIn";

    Ref<engine::Animator> CabinAnimator;
    float GetOutAnimationTime = 3;  ///< seconds

    static void Describe(Description<HelicopterSpecific>& type);
};

}  // namespace game
