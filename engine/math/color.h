/*
 * Holds a colour as four floats, with the ways to make, scale and blend it. The operators work on
 * all four channels, alpha included, and no result is clamped to 0..1; Lerp limits only its
 * fraction.
 */
#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

namespace engine {

/// A colour with straight alpha, each channel nominally in 0..1. Opaque white by default, so that it tints nothing.
struct Color {
    // Alpha comes last so that a list of three values, as in most of the named colours below,
    // leaves it at 1.
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    static constexpr Color Yellow() { return {1, 1, 0}; }
    static constexpr Color Cyan() { return {0, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1}; }
    // Black underneath, so a blend towards it darkens as well as fades: halfway from White is 0.5
    // in all four channels.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // 0xFF8000 splits into the bytes 255, 128 and 0, or about 1, 0.502 and 0. Bits above the
        // lowest 24 are masked off, so alpha has to come as its own argument.
        return FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF).WithAlpha(alpha);
    }
    /// Hue, saturation and value are all in 0..1.
    static Color FromHsv(float hue, float saturation, float value);

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter or darker, with the same alpha.
    [[nodiscard]] constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    // Compares the floats exactly, so rounding in earlier arithmetic can make near-equal colours
    // differ.
    bool operator==(const Color&) const = default;
};

constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales alpha too, unlike Shaded; LerpUnclamped needs that to blend alpha with the rest.
constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, Color c) {
    return c * s;
}
// A fraction outside 0..1 extrapolates: a channel going from 0.2 to 0.6 reaches 0.8 at 1.5.
constexpr Color LerpUnclamped(Color from, Color to, float fraction) {
    return from * (1 - fraction) + to * fraction;
}
constexpr Color Lerp(Color from, Color to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

}  // namespace engine
