#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

/// The colour that a gradient has at one time, usually in 0..1.
struct GradientKey {
    float Time = 0;
    engine::Color Color;

    bool operator==(const GradientKey&) const = default;
};

/// Colours blended along a line. The first and last hold beyond its ends.
struct Gradient {
    std::vector<GradientKey> Keys;  ///< In order of time.

    static Gradient Between(Color start, Color end) { return {{{0, start}, {1, end}}}; }

    /// White for a gradient without keys.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

}  // namespace engine
