#pragma once

#include <array>

#include "engine/math/geometry.h"
#include "game/prelude.h"

namespace game {

/// A direction as two angles in radians.
struct Spherical {
    float Yaw = 0;    ///< 0 along +z, positive toward +x
    float Pitch = 0;  ///< positive up
};

/// The numeric helpers of the cameras.
class Math {
public:
    /// x to the power n, for x of at least 0.
    static float ExpN(float x, float n) { return std::pow(x, n); }
    static constexpr float Sqr(float x) { return x * x; }

    /// Where a value lies in a range, in 0..1; 1 for an empty range.
    static constexpr float NormalizeValueInRange(float value, float min, float max) {
        return max <= min ? 1 : engine::InverseLerp(min, max, value);
    }
    static constexpr float DeNormalizeValueInRange(float share, float min, float max) {
        return engine::Lerp(min, max, share);
    }
    static constexpr bool IsInRange(float value, float min, float max) { return min <= value && value <= max; }
    static float ConvergeToValue(float target, float value, float seconds, float speedPerSecond);

    /// Brings an angle in radians at most one turn closer to -pi..pi.
    [[nodiscard]] static float ToPIRange(float angle);
    static Spherical ToSpherical(Vec3 direction);
    static Vec3 ToCartesian(Spherical angles);
    /// The horizontal direction of a vector; zero when it has none.
    static Vec3 VectorXZ(Vec3 v) { return v.Flat().Normalized(); }
    /// The same view without its roll.
    [[nodiscard]] static Quat CorrectRotationUp(Quat rotation);

    /// A critically damped approach that never passes its target. A smoothing time of 0 arrives at once.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    /// Smooths each component by itself.
    static Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                           float deltaTime);

    /// The corners of the near plane, anticlockwise from the bottom right, given a camera's left, right, bottom, top,
    /// near and far planes.
    static std::array<Vec3, 4> GetNearPlanePoints(const std::array<engine::Plane, 6>& frustum);
    static Vec3 Intersection3Planes(const engine::Plane& a, const engine::Plane& b, const engine::Plane& c);
};

}  // namespace game
