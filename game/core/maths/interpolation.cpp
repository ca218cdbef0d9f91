/*
 * Blends values by weights shaped with powers and cubic polynomials.
 */
#include "game/core/maths/interpolation.h"

#include "game/core/maths/math.h"

namespace game {

float Interpolation::LerpExpN(float a, float b, float t, float n) {
    return Lerp(a, b, Math::ExpN(t, n));
}

float Interpolation::EaseInOutCubic(float time, float start, float change, float duration) {
    // This runs from 0 to 2 over the duration; a duration of 0 counts as finished. A quarter of
    // the way in it is 0.5, eased is 0.125, and 1/16 of the change is done.
    const float half = duration > 0 ? time / (duration / 2) : 2;
    const float eased = half < 1 ? std::pow(half, 3.0f) : std::pow(half - 2, 3.0f) + 2;
    return start + change / 2 * eased;
}

Vec3 Interpolation::Cubic(Vec3 y0, Vec3 y1, Vec3 y2, Vec3 y3, float t) {
    const Vec3 cubic = y3 - y2 - y0 + y1;
    const Vec3 square = y0 - y1 - cubic;
    return ((cubic * t + square) * t + (y2 - y0)) * t + y1;
}

Vec3 Interpolation::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const Vec3 cubic = (p1 - p2) * 3 + p3 - p0;
    const Vec3 square = p0 * 2 - p1 * 5 + p2 * 4 - p3;
    // At t = 1 the bracket comes to (p2 - p1) * 2, which the half in t / 2 turns into a landing on
    // p2.
    return ((cubic * t + square) * t + (p2 - p0)) * (t / 2) + p1;
}

}  // namespace game
