#pragma once

#include "game/prelude.h"

namespace game {

enum class ObstacleType { None, ObstacleLow, ObstacleMedium, ObstacleHigh };

/// A wall ahead, and its top.
struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    Vec3 WallPoint;  ///< on the top, just past the edge
    Vec3 WallNormal;
    float Height = 0;    ///< how far the top lies below the start of the probe
    float Distance = 0;  ///< to the wall
};

/// Probes for something to vault.
class ObstacleHelper {
public:
    static constexpr float HeightObstacleLow = 1;
    static constexpr float HeightObstacleMid = 1.5f;
    static constexpr float HeightObstacleHigh = 3;
    static constexpr float HeightCharacter = 2;

    static Obstacle FindObstacle(Vec3 pos, Vec3 dir, float maxDistance, float maxHeight, LayerMask layerMask);
    /// None when the top is too high, or has no room to stand.
    static ObstacleType GetType(Vec3 ground, Vec3 wall);
};

}  // namespace game
