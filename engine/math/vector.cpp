/*
 * Measures, projects, turns and eases vectors. The planar angle and length functions lift their
 * input to space and reuse the versions there. Slerp and RotateTowards treat direction and length
 * apart, sharing one turning helper, and fall back to straight-line motion when either vector is
 * too short to have a direction. SmoothDamp carries its state between calls in the caller's
 * velocity.
 */
#include "engine/math/vector.h"

#include "engine/math/quat.h"

namespace engine {
namespace {

constexpr float kShortestSmoothTime = 1e-4f;

bool HasDirection(Vec3 v) {
    return v.LengthSquared() > kTinyLengthSquared;
}

/// The direction of from, turned in the plane it shares with to.
Vec3 TurnedTowards(Vec3 from, Vec3 to, float degrees) {
    const Vec3 direction = from.Normalized();
    const Vec3 axis = Cross(direction, to.Normalized());
    // Parallel and opposite directions have no cross product to turn about; any perpendicular then
    // serves, and 180 degrees about it still reaches the opposite.
    return Quat::AngleAxis(degrees, HasDirection(axis) ? axis : AnyPerpendicular(direction)) * direction;
}

}  // namespace

float Angle(Vec2 from, Vec2 to) {
    return Angle(Vec3::FromXY(from), Vec3::FromXY(to));
}

float SignedAngle(Vec2 from, Vec2 to) {
    return Angle(from, to) * Sign(Cross(from, to));
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return ClampLength(Vec3::FromXY(v), maxLength).XY();
}

float Angle(Vec3 from, Vec3 to) {
    const float sine = Cross(from, to).Length();
    const float cosine = Dot(from, to);
    // Both terms carry the same product of lengths, which cancels, so neither vector need be
    // normalised.
    return sine == 0 && cosine == 0 ? 0 : ToDegrees(Atan2(sine, cosine));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return v.LengthSquared() > Square(maxLength) ? v * (maxLength / v.Length()) : v;
}

Vec3 Project(Vec3 v, Vec3 direction) {
    return HasDirection(direction) ? direction * (Dot(v, direction) / direction.LengthSquared()) : Vec3{};
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 AnyPerpendicular(Vec3 v) {
    const Vec3 upward = ProjectOnPlane(Vec3::Up(), v);
    // Within about 6 degrees of vertical little of Up is left, so Right takes over.
    return (upward.LengthSquared() > 0.01f ? upward : ProjectOnPlane(Vec3::Right(), v)).Normalized();
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    return distance == 0 || distance <= maxStep ? target : current + (target - current) * (maxStep / distance);
}

Vec3 Slerp(Vec3 from, Vec3 to, float fraction) {
    if (!HasDirection(from) || !HasDirection(to)) return Lerp(from, to, fraction);
    return TurnedTowards(from, to, Angle(from, to) * Clamp01(fraction)) * Lerp(from.Length(), to.Length(), fraction);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthStep) {
    if (!HasDirection(current) || !HasDirection(target)) return MoveTowards(current, target, maxLengthStep);
    const float turn = std::min(ToDegrees(maxRadians), Angle(current, target));
    return TurnedTowards(current, target, turn) * MoveTowards(current.Length(), target.Length(), maxLengthStep);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, kShortestSmoothTime);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    // Beyond maxSpeed * smoothTime the spring pulls towards a nearer point, current - offset,
    // which limits the speed.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + offset * frequency) * deltaTime;
    const Vec3 result = current - offset + (offset + drift) * decay;

    // Positive once the result lies beyond the target: from 0 to 10, a result of 11 gives 10 * 1.
    // Snapping there also clears the velocity, so the next call starts at rest.
    const bool overshot = Dot(target - current, result - target) > 0;
    velocity = overshot ? Vec3{} : (velocity - drift * frequency) * decay;
    return overshot ? target : result;
}

}  // namespace engine
