#pragma once

#include "game/vehicles/vehicle_specific.h"

namespace engine {
class Animator;
}

namespace game {

/// What is particular to one model of aircraft: its canopy and how long getting out takes.
class AircraftSpecific : public VehicleSpecific {
public:
    Ref<engine::Animator> CarAnimator;
    float GetOutAnimationTime = 3;  ///< seconds

    static void Describe(Description<AircraftSpecific>& type);
};

}  // namespace game
