/*
 * Converts hue, saturation and value to RGB from each channel's distance to its peak hue.
 */
#include "engine/math/color.h"

namespace engine {

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float peakHue) {
        // Hue 0.25 is 90 degrees, 1.5 sixths from red's peak, so red is 0.5 at full saturation and
        // value.
        const float sixthsFromPeak = std::abs(DeltaAngle(hue * 360, peakHue)) / 60;
        return value * Lerp(1, Clamp01(2 - sixthsFromPeak), saturation);
    };
    return {channel(0), channel(120), channel(240)};
}

}  // namespace engine
