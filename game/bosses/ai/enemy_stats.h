#pragma once

#include "game/prelude.h"

namespace game {

/// How a boss moves and searches: what its graph's actions and decisions read.
class EnemyStats : public Asset {
public:
    float moveSpeed = 1;
    float lookRange = 40;            ///< metres
    float lookSphereCastRadius = 1;  ///< metres
    float searchDuration = 4;        ///< seconds
    float searchingTurnSpeed = 120;  ///< radians a second at most, as the turning reads it

    static void Describe(Description<EnemyStats>& type);
};

}  // namespace game
