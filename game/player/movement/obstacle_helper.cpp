/*
 * Finds a wall ahead with a forward ray, then its top with a ray cast down from just behind the
 * wall's face, and sorts it by height. FindObstacle returns a default Obstacle, of type None, when
 * either ray finds nothing; GetType can also give None for a wall whose other fields are filled.
 */
#include "game/player/movement/obstacle_helper.h"

#include "engine/physics/physics.h"

namespace game {
namespace {

using engine::Physics;
using engine::RayHit;

constexpr float kProbeHeight = 0.5f;
constexpr float kPastTheEdge = 0.25f;
// For a normal of length 1, a rise of 0.2 is a face leaning back about 11.5 degrees from upright.
// Gentler slopes are not walls, while overhangs, whose normals point down, are.
constexpr float kMaxWallNormalRise = 0.2f;

bool IsSolid(const RayHit& hit) {
    return !hit.Collider->IsTrigger();
}

bool IsWall(const RayHit& hit) {
    return IsSolid(hit) && hit.Normal.y < kMaxWallNormalRise;
}

// Takes the first hit that passes, so it relies on the hits being in order of distance.
std::optional<RayHit> Nearest(const std::vector<RayHit>& hits, bool (*test)(const RayHit&)) {
    const auto hit = std::ranges::find_if(hits, test);
    return hit == hits.end() ? std::nullopt : std::optional(*hit);
}

}  // namespace

Obstacle ObstacleHelper::FindObstacle(Vec3 pos, Vec3 dir, float maxDistance, float maxHeight, LayerMask layerMask) {
    const auto wall =
        Nearest(Physics::CastRayAll(pos + Vec3::Up() * kProbeHeight, dir, maxDistance, layerMask), IsWall);
    if (!wall) return {};

    // With pos.y at 0 and maxHeight 3, a level ray meets the wall at 0.5, so the second ray starts
    // at 3.5. A top at 1.2 then gives a Height of 2.3 and the type ObstacleMedium. The direction
    // should have length 1, or the step past the edge is scaled with it.
    const Vec3 above = wall->Point + dir * kPastTheEdge + Vec3::Up() * maxHeight;
    const auto top = Nearest(Physics::CastRayAll(above, Vec3::Down(), maxHeight), IsSolid);
    if (!top) return {};
    return {GetType(pos, top->Point), top->Point, wall->Normal, top->Distance, wall->Distance};
}

ObstacleType ObstacleHelper::GetType(Vec3 ground, Vec3 wall) {
    if (Physics::CastRay(wall, Vec3::Up(), HeightCharacter)) return ObstacleType::None;
    const float height = wall.y - ground.y;
    // The upper bounds are exclusive: a height of exactly 1 is medium, and exactly 3 is None.
    if (height < HeightObstacleLow) return ObstacleType::ObstacleLow;
    if (height < HeightObstacleMid) return ObstacleType::ObstacleMedium;
    return height < HeightObstacleHigh ? ObstacleType::ObstacleHigh : ObstacleType::None;
}

}  // namespace game
