/*
 * Measures by ray and sphere casts how far the camera can stand from its target. GetCollisionClass
 * sorts the colliders met, and the three casts that look behind the target hand their hits to
 * AllowedDistance, which fades see-through ones and turns the nearest obstacle into a distance.
 * TargetCollision gives a share instead and fades nothing. Numbers come from the configuration's
 * blended values, while the tags are those of its current mode.
 */
#include "game/camera_input/collision/view_collision.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/camera_input/collision/collision_markers.h"
#include "game/camera_input/collision/transparency_manager.h"
#include "game/camera_input/config/config.h"
#include "game/core/maths/math.h"

namespace game {

using camera::Config;
using engine::Physics;
using engine::RayHit;

namespace {

constexpr size_t kMostHitsPerRay = 10;
constexpr float kConeMargin = 0.5f;
constexpr float kUnobstructedReach = 100;
/// Spreads the rays of the cone, and bounds their number.
constexpr Vec3 kConeSpread[] = {Vec3::Left(), Vec3::Forward(), Vec3::Right(), Vec3::Back()};

/// The distance of the nearest obstacle among the hits, or infinity.
float NearestObstacle(const Config& config, std::span<const RayHit> hits) {
    float nearest = engine::kInfinity;
    for (const RayHit& hit : hits) {
        if (GetCollisionClass(*hit.Collider, config) == CollisionClass::Collision)
            nearest = std::min(nearest, hit.Distance);
    }
    return nearest;
}

// The margin keeps the camera off the obstacle: a hit at 3 with margin 0.2 and 5 wanted gives 2.8.
// With no obstacle the infinity loses in the min, and the wanted distance stands. MinDistance is
// applied last, so it wins even over a closer obstacle.
float AllowedDistance(const Config& config, std::span<const RayHit> hits, float margin, float wanted) {
    for (const RayHit& hit : hits) {
        if (GetCollisionClass(*hit.Collider, config) == CollisionClass::IgnoreTransparent) {
            TransparencyManager::Instance()->UpdateObject(hit.Collider->Host());
        }
    }
    return std::max(config.GetFloat("MinDistance"), std::min(NearestObstacle(config, hits) - margin, wanted));
}

}  // namespace

// The order decides when several rules fit: a trigger is never an obstacle, and Ignore wins over
// IgnoreTransparent. A marker that does not work for the current camera is passed over, so the
// object can still be see-through or an obstacle.
CollisionClass GetCollisionClass(const engine::Collider& collider, const Config& config) {
    if (collider.IsTrigger()) return CollisionClass::Trigger;
    const Object& object = collider.Host();
    const auto hasTag = [&](std::string_view key) {
        // Untagged objects match no setting, even one left empty.
        return !object.Tag().empty() && config.GetString(key) == object.Tag();
    };

    const auto marker = object.Find<IgnoreCollision>();
    if ((marker && marker->IsWorkingForCurrentCamera()) || hasTag("IgnoreCollisionTag")) return CollisionClass::Ignore;
    if (object.Find<TransparentCollision>() || hasTag("TransparentCollisionTag"))
        return CollisionClass::IgnoreTransparent;
    return CollisionClass::Collision;
}

float TargetCollision(const Config& config, Vec3 head, Vec3 target) {
    const float radius = config.GetFloat("TargetSphereRadius");
    std::array<RayHit, kMostHitsPerRay> buffer;
    const auto hits = Physics::CastRayInto(buffer, head, target - head, radius + 1);
    // With radius 0.2, an obstacle at 0.6 and the target at 0.8, (0.6 - 0.2) / 0.8 leaves half of
    // the way.
    return Math::NormalizeValueInRange(NearestObstacle(config, hits) - radius, 0, Distance(head, target));
}

float SimpleCollision(const Config& config, Vec3 target, Vec3 direction, float distance) {
    const float margin = config.GetFloat("RaycastTolerance");
    // The ray reaches one margin further, so that a wall just behind the wanted place counts: with
    // 5 wanted and margin 0.2, a wall at 5.1 gives 4.9.
    return AllowedDistance(config, Physics::CastRayAll(target, -direction, distance + margin), margin, distance);
}

float SphericalCollision(const Config& config, Vec3 target, Vec3 direction, float distance) {
    const float radius = config.GetFloat("SphereCastRadius");
    const float margin = config.GetFloat("SphereCastTolerance");
    // Starting one radius ahead of the target makes the distance swept equal to how far the
    // sphere's rear reaches behind the target.
    const Vec3 start = target + direction * radius;

    // A sweep would pass over whatever it starts inside.
    const bool startsInside = std::ranges::any_of(Physics::OverlapSphere(start, radius), [&](const auto& collider) {
        return GetCollisionClass(*collider, config) == CollisionClass::Collision;
    });
    const auto hits = startsInside
                          ? Physics::CastRayAll(start + direction * radius, -direction, margin + distance - radius)
                          : Physics::CastSphereAll(start, radius, -direction, radius + distance);
    return AllowedDistance(config, hits, margin, distance);
}

float VolumetricCollision(const Config& config, Vec3 target, Vec3 direction, float distance) {
    const int segments = engine::ToInt(config.GetFloat("ConeSegments"));
    const auto [nearRadius, farRadius] = config.GetVector2("ConeRadius");
    const float margin = config.GetFloat("RaycastTolerance");

    std::vector<engine::Ray> rays;
    float length = 0;
    for (int i = 0; i < std::min(segments, engine::Count(kConeSpread)); ++i) {
        const Quat around = Quat::AngleAxis(360 * static_cast<float>(i) / static_cast<float>(segments), direction);
        const Vec3 side = around * Cross(direction, Vec3::Up());
        const Vec3 span = side * (farRadius - nearRadius) - direction * distance + kConeSpread[i];
        rays.emplace_back(target + side * nearRadius, span);
        length = span.Length();
    }

    std::vector<RayHit> hits;
    for (const engine::Ray& ray : rays) {
        std::array<RayHit, kMostHitsPerRay> buffer;
        // The hits are copied out because the buffer lasts for one ray only.
        std::ranges::copy(Physics::CastRayInto(buffer, ray.Origin, ray.Direction, length + margin),
                          std::back_inserter(hits));
    }
    // The cone stays further off than the single ray: an obstacle at 4 with a tolerance of 0.2
    // gives 3.3.
    return AllowedDistance(config, hits, margin + kConeMargin, distance);
}

Vec3 PointSeenAlong(const engine::Ray& ray) {
    const auto hit = Physics::CastRay(ray);
    return hit ? hit->Point : ray.PointAt(kUnobstructedReach);
}

}  // namespace game
