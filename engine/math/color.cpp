#include "engine/math/color.h"

namespace engine {

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float peakHue) {
        const float sixthsFromPeak = std::abs(DeltaAngle(hue * 360, peakHue)) / 60;
        return value * Lerp(1, Clamp01(2 - sixthsFromPeak), saturation);
    };
    return {channel(0), channel(120), channel(240)};
}

uint32_t Color::Packed() const {
    const auto byte = [](float channel) { return ToInt<uint32_t>(Clamp01(channel) * 255 + 0.5f); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}  // namespace engine
