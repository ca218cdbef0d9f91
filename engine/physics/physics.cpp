/*
 * Answers ray, sphere and overlap queries against the volumes of the simulated world. Rays are
 * spheres of radius zero and overlap spheres are capsules of no length, so the work sits in the
 * two sphere casts and in Overlap. Arguments are checked first, and a refused query logs an error
 * and comes back empty. The volume tree then offers candidates, which are filtered by layer and by
 * an exact shape test.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/base/log.h"
#include "engine/physics/core/conversions.h"
#include "engine/physics/core/simulation.h"

namespace engine {

using namespace physics;

namespace {

bool AcceptsQuery(bool valid) {
    if (!valid) Log::Error("Physics: refused a query with impossible numbers");
    return valid;
}

// Gives nothing in two cases: impossible numbers are logged, while a zero direction or a length of
// zero or less is a quiet miss. The zero test must precede normalized(), which would divide by
// zero. An infinite length is allowed and capped at kLargestNumber, so only NaN is refused. The
// unit direction makes hit distances world lengths, whatever the length of the caller's vector.
std::optional<Sweep> MakeSweep(Vec3 origin, float radius, Vec3 direction, float length) {
    if (!AcceptsQuery(IsSane(origin) && IsSane(radius) && IsFinite(direction) && !std::isnan(length))) return {};
    if (direction == Vec3::Zero() || length <= 0) return {};
    return Sweep{ToBullet(origin), ToBullet(direction).normalized(), std::min(length, kLargestNumber),
                 std::max(radius, 0.0f)};
}

RayHit ToRayHit(const VolumeHit& hit) {
    return {FromBullet(hit.Point), FromBullet(hit.Normal), static_cast<float>(hit.Distance), hit.Target->Owner};
}

// The bounding box only narrows the search; Overlaps decides on the real shapes. Sorting by
// reference keeps the order of the result independent of how the tree is walked.
std::vector<Ref<Collider>> Overlap(const Geometry& geometry, const btTransform& pose, LayerMask layers) {
    btDbvtVolume bounds;
    geometry.Shape().getAabb(pose, bounds.tMins(), bounds.tMaxs());
    std::vector<Ref<Collider>> found;
    Simulation::Current().World.Volumes().ForEachNear(bounds, [&](const Volume& volume) {
        if (volume.IsOn(layers.Bits) && volume.Geometry.Overlaps(volume.Pose, geometry, pose)) {
            found.push_back(volume.Owner);
        }
    });
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

Vec3 Physics::Gravity() {
    return FromBullet(Simulation::Get().World.Gravity);
}

void Physics::Apply(const PhysicsSettings& settings) {
    Simulation::Get().Apply(settings);
}

std::optional<RayHit> Physics::CastRay(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    return CastSphere(origin, 0, direction, length, layers);
}

std::vector<RayHit> Physics::CastRayAll(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    return CastSphereAll(origin, 0, direction, length, layers);
}

std::span<RayHit> Physics::CastRayInto(std::span<RayHit> buffer, Vec3 origin, Vec3 direction, float length,
                                       LayerMask layers) {
    // All hits are gathered and sorted before the copy, so a small buffer saves no search. Five
    // hits in a buffer of three give the nearest three; two hits in a buffer of eight give a span
    // of two and leave the rest untouched.
    const std::vector<RayHit> hits = CastRayAll(origin, direction, length, layers);
    const size_t count = std::min(hits.size(), buffer.size());
    std::copy_n(hits.begin(), count, buffer.begin());
    return buffer.first(count);
}

std::optional<RayHit> Physics::CastSphere(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers) {
    const auto sweep = MakeSweep(origin, radius, direction, length);
    if (!sweep) return {};
    const auto hit = Simulation::Current().World.Volumes().CastFirst(
        *sweep, [&](const Volume& volume) { return volume.IsOn(layers.Bits); });
    return hit ? std::optional(ToRayHit(*hit)) : std::nullopt;
}

std::vector<RayHit> Physics::CastSphereAll(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers) {
    const auto sweep = MakeSweep(origin, radius, direction, length);
    if (!sweep) return {};
    std::vector<RayHit> hits;
    Simulation::Current().World.Volumes().ForEachAlong(*sweep, [&](const Volume& volume) {
        if (!volume.IsOn(layers.Bits)) return;
        if (const auto impact = volume.Geometry.Cast(volume.Pose, *sweep)) hits.push_back(ToRayHit({*impact, &volume}));
    });
    // Hits at equal distance are ordered by collider, so ties do not depend on the order of the
    // tree.
    std::ranges::sort(hits, [](const RayHit& a, const RayHit& b) {
        return a.Distance != b.Distance ? a.Distance < b.Distance : a.Collider < b.Collider;
    });
    return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return OverlapCapsule(center, center, radius, layers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers) {
    if (!AcceptsQuery(IsSane(center) && IsSane(halfSize) && IsFinite(rotation))) return {};
    return Overlap(Geometry::Box(ToBullet(halfSize)), ToBullet(center, rotation), layers);
}

std::vector<Ref<Collider>> Physics::OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers) {
    if (!AcceptsQuery(IsSane(from) && IsSane(to) && IsSane(radius))) return {};
    // Coinciding ends have no direction to turn towards, so they take the identity. Ends at (0, 0,
    // 0) and (0, 4, 0) give a half length of 2 about the centre (0, 2, 0).
    const Quat rotation = from == to ? Quat() : Quat::FromTo(Vec3::Up(), to - from);
    return Overlap(Geometry::Capsule(radius, Distance(from, to) / 2), ToBullet((from + to) / 2, rotation), layers);
}

}  // namespace engine
