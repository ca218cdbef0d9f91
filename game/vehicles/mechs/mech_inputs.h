#pragma once

#include "game/prelude.h"

namespace game {

/// What a mech's pilot asks of it in one step.
struct MechInputs {
    Vec3 camMove;
    Vec2 move;  ///< x turns, y walks forward
    Vec3 lookPos;
    bool right90 = false;
    bool left90 = false;
    bool rotate180 = false;
    bool fire = false;
};

}  // namespace game
