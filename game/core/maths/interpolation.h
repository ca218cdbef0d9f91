#pragma once

#include "game/prelude.h"

namespace game {

/// Eased blends and splines for numbers and vectors. None of them clamps t.
class Interpolation {
public:
    template <class T>
    static constexpr T Lerp(T a, T b, float t) {
        return a * (1 - t) + b * t;
    }

    /// Starts and ends gently.
    template <class T>
    static constexpr T LerpS(T a, T b, float t) {
        return Lerp(a, b, t * t * (3 - 2 * t));
    }

    /// Starts steeply and ends gently.
    template <class T>
    static constexpr T LerpS2(T a, T b, float t) {
        return Lerp(a, b, t + t * t - t * t * t);
    }

    /// LerpS2 run from b to a.
    template <class T>
    static constexpr T LerpS3(T a, T b, float t) {
        return LerpS2(b, a, t);
    }

    /// Blends by t to the power n.
    static float LerpExpN(float a, float b, float t, float n);

    static float EaseInOutCubic(float time, float start, float change, float duration);

    /// Two curves from the second point to the third, shaped by the outer ones.
    static Vec3 Cubic(Vec3 y0, Vec3 y1, Vec3 y2, Vec3 y3, float t);
    static Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
};

}  // namespace game
