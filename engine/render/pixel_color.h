// Conversions between colours and the bytes that pictures and vertices keep.
#pragma once

#include "engine/math/color.h"
#include "engine/render/bitmap.h"

namespace engine {

inline Pixel ToPixel(Color color) {
    const auto byte = [](float channel) { return ToInt<std::uint8_t>(channel * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

constexpr Color ToColor(Pixel pixel) {
    return Color::FromBytes(pixel.R, pixel.G, pixel.B, pixel.A);
}

}  // namespace engine
