/*
 * Turns parameter values into clip weights, along one axis or in a plane, writing into a span that
 * the caller has sized to the points.
 */
#include "engine/animation/detail/blend_weights.h"

#include <algorithm>

namespace engine {

void WeighAlongLine(std::span<const Vec2> points, float at, std::span<float> weights) {
    std::fill(weights.begin(), weights.end(), 0.0f);
    // Needs at least two points. Beyond either end, the outermost pair is used.
    size_t upper = 1;
    while (upper + 1 < points.size() && points[upper].x < at) ++upper;
    weights[upper] = InverseLerp(points[upper - 1].x, points[upper].x, at);
    weights[upper - 1] = 1 - weights[upper];
}

void WeighInPlane(std::span<const Vec2> points, Vec2 at, std::span<float> weights) {
    float total = 0;
    for (size_t index = 0; index < points.size(); ++index) {
        float weight = 1;
        for (const Vec2 other : points) {
            const Vec2 way = other - points[index];
            // With points at x 0 and 1 and at.x 0.25, the first gets 0.75 and the second 0.25. A
            // point skips itself and exact duplicates, which would divide by zero.
            if (way != Vec2::Zero()) weight = std::min(weight, 1 - Dot(at - points[index], way) / way.LengthSquared());
        }
        total += weights[index] = std::max(weight, 0.0f);
    }
    // The nearest point always keeps at least a half.
    for (float& weight : weights) weight /= total;
}

}  // namespace engine
