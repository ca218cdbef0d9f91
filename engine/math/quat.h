#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A rotation, held as a unit quaternion.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat Identity() { return {}; }
    /// Degrees about z, then x, then y. Positive x pitches down and positive y turns right.
    static Quat Euler(float x, float y, float z);
    static Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Points z along forward with y as near to up as it can be. The identity for a zero forward.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    /// The shortest turn from one direction to another.
    static Quat FromTo(Vec3 from, Vec3 to);
    /// The rotation that takes the world's axes to three orthonormal ones.
    static Quat FromAxes(Vec3 right, Vec3 up, Vec3 forward);

    [[nodiscard]] constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    [[nodiscard]] Quat Normalized() const;
    /// The angles that Euler takes, each in 0..360.
    Vec3 EulerAngles() const;
    /// The axis, scaled by the shorter way round it in radians.
    Vec3 RotationVector() const;
};

constexpr float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// Applies b, then a.
constexpr Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Quat& operator*=(Quat& a, Quat b) {
    return a = a * b;
}

constexpr Vec3 operator*(Quat q, Vec3 v) {
    const Vec3 axis{q.x, q.y, q.z};
    const Vec3 twist = Cross(axis, v) * 2;
    return v + twist * q.w + Cross(axis, twist);
}

/// Compares components, allowing for rounding. Use Angle to ask whether two orientations are close.
constexpr bool operator==(Quat a, Quat b) {
    return Vec4{a.x, a.y, a.z, a.w} == Vec4{b.x, b.y, b.z, b.w};
}

inline bool IsFinite(Quat q) {
    return std::isfinite(Dot(q, q));
}

/// Degrees in 0..180.
float Angle(Quat a, Quat b);
/// Cheaper than Slerp, at an uneven speed. Both go the shorter way.
Quat Lerp(Quat from, Quat to, float fraction);
Quat Slerp(Quat from, Quat to, float fraction);
Quat SlerpUnclamped(Quat from, Quat to, float fraction);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

inline Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > kTinyLength ? Quat{x / length, y / length, z / length, w / length} : Quat{};
}

}  // namespace engine
