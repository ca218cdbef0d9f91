// Arithmetic on single numbers. Angles are degrees unless a name says otherwise.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kMaxFloat = std::numeric_limits<float>::max();

constexpr float ToRadians(float degrees) {
    return degrees * kDegreesToRadians;
}
constexpr float ToDegrees(float radians) {
    return radians * kRadiansToDegrees;
}

// The C library's single-precision versions of these differ in the last bit from one processor to another, where its
// double-precision ones agree, so they are taken through double. Content and runs then come out the same on every
// machine.
inline float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(double{y}, double{x}));
}
inline float Asin(float sine) {
    return static_cast<float>(std::asin(double{sine}));
}
inline float Acos(float cosine) {
    return static_cast<float>(std::acos(double{cosine}));
}
inline float Tan(float radians) {
    return static_cast<float>(std::tan(double{radians}));
}
inline float Tanh(float value) {
    return static_cast<float>(std::tanh(double{value}));
}

constexpr float Square(float value) {
    return value * value;
}

/// Defined even when the limits are crossed: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// -1 below zero, otherwise 1.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

constexpr float LerpUnclamped(float from, float to, float fraction) {
    return from + (to - from) * fraction;
}
constexpr float Lerp(float from, float to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

/// How far a value lies between two others, in 0..1; 0 when they are the same.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Interpolates with a gentle start and end.
constexpr float SmoothStep(float from, float to, float fraction) {
    const float t = Clamp01(fraction);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// Whether two numbers differ by no more than rounding would explain.
bool Approximately(float a, float b);

/// Moves by at most maxStep, never past the target.
float MoveTowards(float current, float target, float maxStep);

/// Wraps a value into 0..length.
float Repeat(float value, float length);

/// Runs back and forth between 0 and length.
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// Smooth, repeatable noise in 0..1 with about one feature per unit.
float Noise(float x, float y);

/// Rounds halves to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}

/// Drops the fraction. Values out of range saturate and NaN gives 0, as in the three conversions below.
template <class Integer = int>
constexpr Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// The sum of a count and a change to it, held within low..high where the plain sum would leave them or overflow.
constexpr int ClampedSum(int value, int change, int low, int high) {
    return static_cast<int>(Clamp<std::int64_t>(std::int64_t{value} + change, low, high));
}

}  // namespace engine
