/*
 * Turns directions into angles and back, eases values toward targets and intersects planes. The
 * vector SmoothDamp runs the scalar one on each axis, and GetNearPlanePoints passes the near plane
 * with two side planes to Intersection3Planes for each corner. SmoothDamp keeps its velocity in
 * the caller's variable, which has to be handed back on the next call.
 */
#include "game/core/maths/math.h"

namespace game {

using engine::kPi;
using engine::Plane;

namespace {

constexpr float kShortestSmoothTime = 0.0001f;

/// A cheap stand-in for e to the power -x.
float Decay(float x) {
    return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float Math::ConvergeToValue(float target, float value, float seconds, float speedPerSecond) {
    return engine::MoveTowards(value, target, seconds * speedPerSecond);
}

float Math::ToPIRange(float angle) {
    // An angle of 4 becomes about -2.28, but 10 becomes about 3.72, which is still out of range.
    if (angle < -kPi) return angle + 2 * kPi;
    return angle > kPi ? angle - 2 * kPi : angle;
}

Spherical Math::ToSpherical(Vec3 direction) {
    // The horizontal length is never negative, so Pitch stays within a quarter turn up or down.
    return {engine::Atan2(direction.x, direction.z), engine::Atan2(direction.y, direction.XZ().Length())};
}

Vec3 Math::ToCartesian(Spherical angles) {
    const float reach = std::cos(angles.Pitch);
    return {std::sin(angles.Yaw) * reach, std::sin(angles.Pitch), std::cos(angles.Yaw) * reach};
}

Quat Math::CorrectRotationUp(Quat rotation) {
    return Quat::LookRotation(rotation * Vec3::Forward());
}

float Math::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                       float deltaTime) {
    smoothTime = std::max(smoothTime, kShortestSmoothTime);
    const float frequency = 2 / smoothTime;
    const float decay = Decay(frequency * deltaTime);
    const float reach = maxSpeed * smoothTime;
    // Capping the offset is what limits the speed: with a maxSpeed of 10 and a smoothTime of 0.5,
    // a target 20 away is treated as 5 away.
    const float offset = engine::Clamp(current - target, -reach, reach);
    const float drift = (velocity + frequency * offset) * deltaTime;
    const float result = (current - offset) + (offset + drift) * decay;

    // The comparisons agree when the result has passed the target: going from 0 to 10, a result of
    // 11 makes both true. The value then stops on the target with no velocity left to carry it on.
    const bool overshot = (target > current) == (result > target);
    velocity = overshot ? 0 : (velocity - frequency * drift) * decay;
    return overshot ? target : result;
}

Vec3 Math::SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, maxSpeed, deltaTime);
    }
    return current;
}

std::array<Vec3, 4> Math::GetNearPlanePoints(const std::array<Plane, 6>& frustum) {
    const auto& [left, right, bottom, top, near, far] = frustum;
    return {Intersection3Planes(near, right, bottom), Intersection3Planes(near, right, top),
            Intersection3Planes(near, left, top), Intersection3Planes(near, left, bottom)};
}

Vec3 Math::Intersection3Planes(const Plane& a, const Plane& b, const Plane& c) {
    const Vec3 sum = Cross(b.Normal, c.Normal) * a.Offset + Cross(c.Normal, a.Normal) * b.Offset +
                     Cross(a.Normal, b.Normal) * c.Offset;
    // The planes must meet in a single point; two parallel ones make the divisor 0.
    return -sum / Dot(a.Normal, Cross(b.Normal, c.Normal));
}

}  // namespace game
