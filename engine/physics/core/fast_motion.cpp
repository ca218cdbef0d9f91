#include "engine/physics/core/fast_motion.h"

#include "engine/physics/core/broad_phase.h"
#include "engine/physics/core/solid.h"

namespace engine::physics {
namespace {

/// The share of a volume's inner radius that is swept as a sphere, and the longest shift that needs no sweep.
constexpr btScalar kSweptShare = 0.7;
/// Metres that the face of a box may sink in within one step.
constexpr btScalar kDeepestDent = 0.15;
/// What has more than this share of a solid's speed may be travelling with it, as the limbs of a ragdoll do.
constexpr btScalar kCompanionSpeed = 0.25;

bool IsObstacle(const Volume& other, const Solid& solid) {
    if (other.IsTrigger) return false;
    if (!other.Carrier) return true;
    const btScalar fastest = solid.Rigid().getLinearVelocity().length() * kCompanionSpeed;
    return other.Carrier->Rigid().getLinearVelocity().length() < fastest && !solid.IsLinkedTo(*other.Carrier);
}

/// Keeps the middle of a volume from passing through anything, however thin.
btScalar FreeLengthOfCore(Volume& volume, const btVector3& direction, btScalar length, const BroadPhase& scenery) {
    const btScalar radius = volume.Geometry.InnerRadius() * kSweptShare;
    if (length <= radius) return length;
    const std::uint32_t layers = scenery.LayersMeeting(volume.Layer);
    const auto obstructs = [&](const Volume& other) {
        return other.IsOn(layers) && IsObstacle(other, *volume.Carrier);
    };
    const auto hit = scenery.CastFirst({volume.Pose.getOrigin(), direction, length, radius}, obstructs, volume.Nearby);
    return hit ? hit->Distance : length;
}

/// Keeps the front of a wide volume from swallowing a post, which would then be pushed out sideways.
btScalar FreeLengthOfFaces(const Volume& volume, const btVector3& direction, btScalar length) {
    for (const Pair* pair : volume.Pairs) {
        const Volume& other = pair->OtherThan(volume);
        const auto overlapsAt = [&](btScalar distance) {
            const btVector3 shift = direction * distance;
            const btTransform pose(volume.Pose.getBasis(), volume.Pose.getOrigin() + shift);
            return Intersect(btDbvtVolume::FromMM(volume.Bounds.Mins() + shift, volume.Bounds.Maxs() + shift),
                             other.Bounds) &&
                   volume.Geometry.Overlaps(pose, other.Geometry, other.Pose);
        };
        if (pair->Touching || !IsObstacle(other, *volume.Carrier) || !overlapsAt(length)) continue;
        for (btScalar clear = 0; length - clear > kDeepestDent / 2;) {
            const btScalar middle = (clear + length) / 2;
            (overlapsAt(middle) ? length : clear) = middle;
        }
    }
    return length;
}

}  // namespace

btScalar FreeShareOf(const Solid& solid, const btVector3& shift, const BroadPhase& scenery) {
    if (shift.fuzzyZero()) return 1;
    const btScalar length = shift.length();
    const btVector3 direction = shift / length;
    btScalar free = length;
    for (Volume* volume : solid.Volumes) {
        if (volume->IsTrigger) continue;
        free = FreeLengthOfCore(*volume, direction, free, scenery);
        if (free > kDeepestDent && !volume->Geometry.IsRound()) free = FreeLengthOfFaces(*volume, direction, free);
    }
    return free / length;
}

}  // namespace engine::physics
