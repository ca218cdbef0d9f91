#pragma once

#include <vector>

#include "engine/physics/wheel.h"
#include "game/prelude.h"

namespace game {

/// Names the wheels of a vehicle that steer.
class SteeringWheels : public Component {
public:
    std::vector<Ref<engine::Wheel>> Wheels;

    static void Describe(Description<SteeringWheels>& type);
};

}  // namespace game
