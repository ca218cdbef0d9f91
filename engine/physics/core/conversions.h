// Between the engine's numbers and the library's.
#pragma once

#include <optional>

#include <LinearMath/btTransform.h>

#include "engine/scene/object.h"

namespace engine::physics {

/// Far beyond anything in a game, and small enough that products of a few of them stay finite.
inline constexpr float kLargestNumber = 1e12f;

/// False for NaN too.
inline bool IsSane(float value) {
    return std::abs(value) < kLargestNumber;
}
inline bool IsSane(Vec3 v) {
    return IsSane(v.x) && IsSane(v.y) && IsSane(v.z);
}
inline bool IsPositive(float value) {
    return value > 0 && IsSane(value);
}

/// Without the tolerance of `==`.
inline bool IsSame(Vec3 a, Vec3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool IsSame(Quat a, Quat b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return Dot(q, q) > 0 ? btQuaternion(q.x, q.y, q.z, q.w) : btQuaternion::getIdentity();
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())};
}

/// A pose in an object's space, seen from an ancestor (in metres) or from the world; nothing when it is not sane.
/// It is built from local poses, so it stays the same to the bit however the ancestor moves.
inline std::optional<btTransform> MountOf(const Object& object, Vec3 position, Quat rotation, const Object* ancestor) {
    for (const Object* link = &object; link != ancestor; link = link->Parent().Get()) {
        position = link->LocalPosition() + link->LocalRotation() * Scale(link->LocalScale(), position);
        rotation = link->LocalRotation() * rotation;
    }
    if (ancestor) position = Scale(ancestor->WorldScale(), position);
    if (!IsSane(position) || !IsFinite(rotation)) return std::nullopt;
    return ToBullet(position, rotation);
}

}  // namespace engine::physics
