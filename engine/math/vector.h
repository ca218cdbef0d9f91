// Vectors in a left-handed space: x right, y up, z forward. Equality allows for rounding; Scale, Min, Max and Abs
// work component by component.
#pragma once

#include <algorithm>

#include "engine/math/scalar.h"

namespace engine {

/// Below this length a vector has no direction, and two points are the same.
inline constexpr float kTinyLength = 1e-5f;
inline constexpr float kTinyLengthSquared = 1e-10f;

/// A point or direction in a plane.
struct Vec2 {
    float x = 0, y = 0;

    static constexpr Vec2 Zero() { return {}; }
    static constexpr Vec2 One() { return {1, 1}; }
    static constexpr Vec2 Right() { return {1, 0}; }
    static constexpr Vec2 Left() { return {-1, 0}; }
    static constexpr Vec2 Up() { return {0, 1}; }
    static constexpr Vec2 Down() { return {0, -1}; }

    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero when the vector is too short to have a direction.
    [[nodiscard]] Vec2 Normalized() const;
    [[nodiscard]] constexpr Vec2 WithX(float value) const { return {value, y}; }
    [[nodiscard]] constexpr Vec2 WithY(float value) const { return {x, value}; }
};

/// A point or direction in space.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 Zero() { return {}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Left() { return {-1, 0, 0}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Down() { return {0, -1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Back() { return {0, 0, -1}; }
    static constexpr Vec3 FromXY(Vec2 v, float z = 0) { return {v.x, v.y, z}; }
    static constexpr Vec3 FromXZ(Vec2 v, float y = 0) { return {v.x, y, v.y}; }

    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero when the vector is too short to have a direction.
    [[nodiscard]] Vec3 Normalized() const;
    [[nodiscard]] constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    [[nodiscard]] constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    [[nodiscard]] constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
    /// The horizontal part.
    [[nodiscard]] constexpr Vec3 Flat() const { return WithY(0); }
    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec2 XZ() const { return {x, z}; }
};

/// Four numbers: a homogeneous point, a matrix column or a shader value.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    static constexpr Vec4 Zero() { return {}; }
    static constexpr Vec4 One() { return {1, 1, 1, 1}; }
    static constexpr Vec4 FromXYZ(Vec3 v, float w) { return {v.x, v.y, v.z, w}; }

    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : (axis == 2 ? z : w)); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : (axis == 2 ? z : w)); }

    constexpr Vec3 XYZ() const { return {x, y, z}; }
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator-(Vec2 v) {
    return {-v.x, -v.y};
}
constexpr Vec2 operator*(Vec2 v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
constexpr Vec2 operator/(Vec2 v, float s) {
    return {v.x / s, v.y / s};
}
constexpr Vec2& operator+=(Vec2& a, Vec2 b) {
    return a = a + b;
}
constexpr Vec2& operator-=(Vec2& a, Vec2 b) {
    return a = a - b;
}
constexpr Vec2& operator*=(Vec2& v, float s) {
    return v = v * s;
}
constexpr Vec2& operator/=(Vec2& v, float s) {
    return v = v / s;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr bool operator==(Vec2 a, Vec2 b) {
    return Dot(a - b, a - b) < kTinyLengthSquared;
}
constexpr Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float fraction) {
    return from + (to - from) * fraction;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}
constexpr Vec2 Min(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
constexpr Vec2 Max(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
constexpr float DistanceSquared(Vec2 a, Vec2 b) {
    return (a - b).LengthSquared();
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
inline Vec2 Abs(Vec2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}
inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// Positive when b lies anticlockwise of a.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float Angle(Vec2 from, Vec2 to);
/// Degrees in -180..180, positive anticlockwise.
float SignedAngle(Vec2 from, Vec2 to);
Vec2 ClampLength(Vec2 v, float maxLength);

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator-(Vec3 v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vec3 operator*(Vec3 v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
constexpr Vec3 operator/(Vec3 v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}
constexpr Vec3& operator+=(Vec3& a, Vec3 b) {
    return a = a + b;
}
constexpr Vec3& operator-=(Vec3& a, Vec3 b) {
    return a = a - b;
}
constexpr Vec3& operator*=(Vec3& v, float s) {
    return v = v * s;
}
constexpr Vec3& operator/=(Vec3& v, float s) {
    return v = v / s;
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr bool operator==(Vec3 a, Vec3 b) {
    return Dot(a - b, a - b) < kTinyLengthSquared;
}
constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vec3 LerpUnclamped(Vec3 from, Vec3 to, float fraction) {
    return from + (to - from) * fraction;
}
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}
constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
constexpr float DistanceSquared(Vec3 a, Vec3 b) {
    return (a - b).LengthSquared();
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
inline Vec3 Abs(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
/// Mirrors a direction in a surface with the given unit normal.
constexpr Vec3 Reflect(Vec3 direction, Vec3 normal) {
    return direction - normal * (2 * Dot(direction, normal));
}
/// Degrees in 0..180; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
/// The angle, negative when the turn goes against the axis. About Up, a turn to the right is positive.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 ClampLength(Vec3 v, float maxLength);
/// The part of v along a direction, which need not be of unit length.
Vec3 Project(Vec3 v, Vec3 direction);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// Some unit vector at right angles to v.
Vec3 AnyPerpendicular(Vec3 v);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// Interpolates direction along the arc and length along the line.
Vec3 Slerp(Vec3 from, Vec3 to, float fraction);
/// Turns by at most maxRadians and changes length by at most maxLengthStep.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthStep = 0);
/// Follows a target like a critically damped spring, arriving in about smoothTime, and never passes it. The caller
/// keeps the velocity; a time step of 0 moves nothing.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

constexpr Vec4 operator+(Vec4 a, Vec4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vec4 operator-(Vec4 a, Vec4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vec4 operator-(Vec4 v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vec4 operator*(Vec4 v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vec4 operator*(float s, Vec4 v) {
    return v * s;
}
constexpr Vec4 operator/(Vec4 v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
constexpr Vec4& operator+=(Vec4& a, Vec4 b) {
    return a = a + b;
}
constexpr Vec4& operator-=(Vec4& a, Vec4 b) {
    return a = a - b;
}
constexpr Vec4& operator*=(Vec4& v, float s) {
    return v = v * s;
}
constexpr Vec4& operator/=(Vec4& v, float s) {
    return v = v / s;
}
constexpr float Dot(Vec4 a, Vec4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
constexpr bool operator==(Vec4 a, Vec4 b) {
    return Dot(a - b, a - b) < kTinyLengthSquared;
}
constexpr Vec4 Scale(Vec4 a, Vec4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
constexpr Vec4 LerpUnclamped(Vec4 from, Vec4 to, float fraction) {
    return from + (to - from) * fraction;
}
constexpr Vec4 Lerp(Vec4 from, Vec4 to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

inline Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > kTinyLength ? *this / length : Vec2{};
}

inline Vec3 Vec3::Normalized() const {
    const float length = Length();
    return length > kTinyLength ? *this / length : Vec3{};
}

}  // namespace engine
