#pragma once

#include "game/actors/combat/attack_state.h"
#include "game/prelude.h"

namespace game {

/// What the owner of a body asks of it in one physics step.
struct LocomotionInput {
    Vec3 camMove;    ///< the way to go in world space, at most 1 long
    Vec3 inputMove;  ///< the raw stick: x to the side, y forward
    Vec3 lookPos;
    bool crouch = false;
    bool jump = false;  ///< also vaults, leaves a wall and cancels a rope flight
    bool die = false;
    bool reset = false;  ///< leaves the death state
    bool smoothAimRotation = false;
    bool sprint = false;
    bool shootRope = false;
    game::AttackState AttackState;
};

}  // namespace game
