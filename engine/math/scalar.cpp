/*
 * Wraps, steps and compares single numbers, and makes gradient noise by blending the slopes hashed
 * for a cell's four corners.
 */
#include "engine/math/scalar.h"

#include <algorithm>
#include <cstdint>

#include "engine/math/vector.h"

namespace engine {
namespace {

/// The height at (x, y) of a randomly tilted plane through a lattice point.
float LatticeSlope(float cellX, float cellY, float x, float y) {
    uint32_t hash =
        static_cast<uint32_t>(ToInt(cellX)) * 0x9E3779B1u ^ static_cast<uint32_t>(ToInt(cellY)) * 0x85EBCA77u;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    const float angle = static_cast<float>(hash >> 24) * (2 * kPi / 256);
    return std::cos(angle) * (x - cellX) + std::sin(angle) * (y - cellY);
}

}  // namespace

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The smallest normal float keeps the strict comparison true for two zeros.
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length) {
    // Rounding can leave the difference just outside the range, hence the clamp; -30 with length
    // 360 gives 330.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20; exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

float Noise(float x, float y) {
    const float left = std::floor(x);
    const float bottom = std::floor(y);
    const auto row = [&](float cellY) {
        return SmoothStep(LatticeSlope(left, cellY, x, y), LatticeSlope(left + 1, cellY, x, y), x - left);
    };
    constexpr float kToUnitRange = 0.7071f;
    // Slopes blend to at most 0.7071 either way, at a cell's centre, which scales to 0.5.
    return Clamp01(0.5f + kToUnitRange * SmoothStep(row(bottom), row(bottom + 1), y - bottom));
}

}  // namespace engine
