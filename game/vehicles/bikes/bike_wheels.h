#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Wheel;
}

namespace game {

/// The two wheels of a two-wheeler as its controllers drive them: the steered one in front, the other behind.
struct BikeWheels {
    Ref<engine::Wheel> Front;
    Ref<engine::Wheel> Rear;

    /// Picks out the steered wheel; any wheel besides it is taken for the rear one.
    static BikeWheels Sort(const std::vector<Ref<engine::Wheel>>& wheels, const Ref<engine::Wheel>& steered);

    bool AnyGrounded() const;
    /// Takes the drive off the rear wheel and holds both with that brake torque.
    void Release(float brake) const;
};

}  // namespace game
