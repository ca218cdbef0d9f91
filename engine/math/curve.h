#pragma once

#include <vector>

namespace engine {

/// What a curve gives outside the times of its keys.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A point that a curve passes through. An infinite slope makes a step: the earlier value holds until the next key.
struct CurveKey {
    float Time = 0;
    float Value = 0;
    float InSlope = 0;
    float OutSlope = 0;

    bool operator==(const CurveKey&) const = default;
};

/// A smooth function of one number, drawn through keys.
struct Curve {
    std::vector<CurveKey> Keys;  ///< In order of time.
    CurveWrap Wrap = CurveWrap::Clamp;

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    /// Joins keys with straight lines, whatever slopes they came with.
    static Curve Polyline(std::vector<CurveKey> keys);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    float EndTime() const { return Keys.empty() ? 0 : Keys.back().Time; }

    bool operator==(const Curve&) const = default;
};

}  // namespace engine
