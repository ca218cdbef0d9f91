#include "engine/math/quat.h"

namespace engine {
namespace {

/// Closer than this, the arc between two rotations is as good as straight.
constexpr float kStraightArcCosine = 0.9995f;
/// With less horizontal reach than this, yaw and roll turn about the same axis.
constexpr float kVerticalReach = 1e-4f;

Quat WeightedSum(Quat a, float weightA, Quat b, float weightB) {
    return Quat{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                a.w * weightA + b.w * weightB}
        .Normalized();
}

/// Rounding noise just below zero reads as 0 rather than as a whole turn.
float ToWrappedDegrees(float radians) {
    const float degrees = ToDegrees(radians);
    return degrees < -1e-3f ? degrees + 360 : std::max(0.0f, degrees);
}

/// A turn about an axis already of unit length, such as one of the world's, which need not be normalised again.
Quat TurnAboutUnit(float degrees, Vec3 unit) {
    const float half = ToRadians(degrees) / 2;
    const Vec3 v = unit * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

}  // namespace

Quat Quat::Euler(float x, float y, float z) {
    return TurnAboutUnit(y, Vec3::Up()) * TurnAboutUnit(x, Vec3::Right()) * TurnAboutUnit(z, Vec3::Forward());
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = axis.Normalized();
    if (unit == Vec3::Zero()) return {};
    return TurnAboutUnit(degrees, unit);
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    forward = forward.Normalized();
    if (forward == Vec3::Zero()) return {};
    const Vec3 right = Cross(up, forward).Normalized();
    if (right == Vec3::Zero()) return FromTo(Vec3::Forward(), forward);
    return FromAxes(right, Cross(forward, right), forward);
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const Vec3 axis = Cross(from, to).Normalized();
    return AngleAxis(Angle(from, to), axis == Vec3::Zero() ? AnyPerpendicular(from) : axis);
}

Quat Quat::FromAxes(Vec3 right, Vec3 up, Vec3 forward) {
    // Each case is the quaternion scaled by one of its own components; the largest keeps the most precision.
    const Vec3 skew{up.z - forward.y, forward.x - right.z, right.y - up.x};
    const float xy = right.y + up.x, xz = right.z + forward.x, yz = up.z + forward.y;
    const float trace = right.x + up.y + forward.z;
    if (trace > 0) return Quat{skew.x, skew.y, skew.z, 1 + trace}.Normalized();
    if (right.x >= up.y && right.x >= forward.z) return Quat{1 + 2 * right.x - trace, xy, xz, skew.x}.Normalized();
    if (up.y >= forward.z) return Quat{xy, 1 + 2 * up.y - trace, yz, skew.y}.Normalized();
    return Quat{xz, yz, 1 + 2 * forward.z - trace, skew.z}.Normalized();
}

Vec3 Quat::EulerAngles() const {
    const Quat unit = Normalized();
    const Vec3 right = unit * Vec3::Right();
    const Vec3 forward = unit * Vec3::Forward();
    const float reach = forward.XZ().Length();
    const float pitch = ToWrappedDegrees(Atan2(-forward.y, reach));
    if (reach < kVerticalReach) return {pitch, ToWrappedDegrees(Atan2(-right.z, right.x)), 0};
    return {pitch, ToWrappedDegrees(Atan2(forward.x, forward.z)),
            ToWrappedDegrees(Atan2(right.y, (unit * Vec3::Up()).y))};
}

Vec3 Quat::RotationVector() const {
    const Vec3 axis = Vec3{x, y, z} * Sign(w);
    const float sine = axis.Length();
    return sine > kTinyLength ? axis * (2 * Atan2(sine, std::abs(w)) / sine) : axis * 2;
}

float Angle(Quat a, Quat b) {
    return ToDegrees((a.Inverse() * b).RotationVector().Length());
}

Quat Lerp(Quat from, Quat to, float fraction) {
    const float t = Clamp01(fraction);
    return WeightedSum(from, 1 - t, to, t * Sign(Dot(from, to)));
}

Quat Slerp(Quat from, Quat to, float fraction) {
    return SlerpUnclamped(from, to, Clamp01(fraction));
}

Quat SlerpUnclamped(Quat from, Quat to, float fraction) {
    const float cosine = Dot(from, to);
    if (std::abs(cosine) > kStraightArcCosine) return WeightedSum(from, 1 - fraction, to, fraction * Sign(cosine));
    const float arc = Acos(std::abs(cosine));
    return WeightedSum(from, std::sin(arc * (1 - fraction)), to, std::sin(arc * fraction) * Sign(cosine));
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    return angle == 0 || angle <= maxDegrees ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

}  // namespace engine
