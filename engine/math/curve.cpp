/*
 * Evaluates a curve by wrapping the time into the keys' range, finding the keys on either side and
 * joining them with a cubic that respects their slopes. Polyline makes that cubic straight by
 * giving both ends of a segment the segment's own slope.
 */
#include "engine/math/curve.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace engine {
namespace {

float Hermite(const CurveKey& from, const CurveKey& to, float time) {
    // Must come before the arithmetic below, where an infinite slope times 0 would give NaN.
    if (std::isinf(from.OutSlope) || std::isinf(to.InSlope)) return from.Value;
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    // The second term bends the eased blend to the slopes. From 0 to 1 over a span of 1 with both
    // slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    return SmoothStep(from.Value, to.Value, t) + span * t * (1 - t) * (from.OutSlope * (1 - t) - to.InSlope * t);
}

}  // namespace

Curve Curve::Constant(float value) {
    return {{{0, value}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Polyline(std::vector<CurveKey> keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].Time - keys[i - 1].Time;
        // Two keys at the same time get slope 0 instead of a division by zero.
        keys[i - 1].OutSlope = keys[i].InSlope = span > 0 ? (keys[i].Value - keys[i - 1].Value) / span : 0;
    }
    return {std::move(keys)};
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    const float start = Keys.front().Time;
    if (Wrap == CurveWrap::Loop) time = start + Repeat(time - start, EndTime() - start);
    if (Wrap == CurveWrap::PingPong) time = start + PingPong(time - start, EndTime() - start);

    // Finds the first key strictly later than the time, so the span given to Hermite is above
    // zero, and of several keys at one time the last takes over.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &CurveKey::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;
    return Hermite(*(next - 1), *next, time);
}

}  // namespace engine
