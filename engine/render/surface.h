#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Bitmap;

enum class Blend { Opaque, Alpha, Additive };

/// Everything that decides how triangles are painted, as the device takes it.
struct Surface {
    const Bitmap* Picture = nullptr;
    Vec4 UvTransform{1, 1, 0, 0};  ///< scale, then offset
    engine::Color Color;
    engine::Color Tint;  ///< for the vertices that take it
    engine::Color Emission = engine::Color::Black();
    engine::Blend Blend = engine::Blend::Opaque;
    bool Lit = true;
    bool Fogged = true;
    bool TwoSided = false;
    bool AlphaIsPaintMask = false;

    bool operator==(const Surface&) const = default;
};

}  // namespace engine
