/*
 * Leaves the direction alone until the front is blocked, then bends it towards a free side.
 */
#include "game/npc/combat/obstacle_sidestep.h"

namespace game {

void ObstacleSidestep::SetBlocked(HumanoidSensorType sensor) {
    switch (sensor) {
        case HumanoidSensorType::Front: frontBlocked = true; break;
        case HumanoidSensorType::Right: rightBlocked = true; break;
        case HumanoidSensorType::Left: leftBlocked = true; break;
    }
}

Vec3 ObstacleSidestep::CalculateMoveVectorWithObstaclesAvoid(Vec3 currentMoveVector, Vec3 bodyRight, float evadeTime) {
    if (evadeTimer > 0) {
        currentMoveVector = stashedMoveVector;
        evadeTimer -= Time::Delta();
    }
    if (!frontBlocked) return currentMoveVector;

    // Right is the default, even with both sides blocked.
    const bool veerLeft = rightBlocked && !leftBlocked;
    // Forward (0, 0, 1) with right (1, 0, 0) gives about (0.71, 0, 0.71). If the front stays
    // blocked, the stashed course is bent again, further to the side.
    stashedMoveVector = (currentMoveVector + (veerLeft ? -bodyRight : bodyRight)).Normalized();
    evadeTimer = evadeTime;
    return stashedMoveVector;
}

}  // namespace game
