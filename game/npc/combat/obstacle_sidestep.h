#pragma once

#include "game/prelude.h"

namespace game {

enum class HumanoidSensorType { Front, Right, Left };

/// Bends a runner's direction round what the navigation mesh does not know: people, cars and street furniture.
class ObstacleSidestep {
public:
    void SetBlocked(HumanoidSensorType sensor);
    void ClearBlocked() { frontBlocked = rightBlocked = leftBlocked = false; }

    /// One frame's direction. Once it has veered, it holds that course for `evadeTime` seconds.
    Vec3 CalculateMoveVectorWithObstaclesAvoid(Vec3 currentMoveVector, Vec3 bodyRight, float evadeTime);

private:
    bool frontBlocked = false;
    bool rightBlocked = false;
    bool leftBlocked = false;
    Vec3 stashedMoveVector;
    float evadeTimer = 0;  ///< seconds
};

}  // namespace game
