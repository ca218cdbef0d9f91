#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_fwd.h"

namespace engine {

class Bitmap;

enum class Blend { Opaque, Alpha, Additive };

/// The switches of a surface, which a material chooses.
struct SurfaceSwitches {
    /// A renderer whose main colour's alpha is below 1 is blended even when this says opaque.
    engine::Blend Blend = engine::Blend::Opaque;
    bool Lit = true;
    bool Fogged = true;
    bool TwoSided = false;
    /// The texture's alpha says where it takes the vertex colour, so that one picture of a wall with its windows
    /// serves every colour of wall. Where it does not, it is glass.
    bool AlphaIsPaintMask = false;

    bool operator==(const SurfaceSwitches&) const = default;

    static void Describe(Description<SurfaceSwitches>& type);
};

/// Everything that decides how triangles are painted, as the device takes it.
struct Surface : SurfaceSwitches {
    const Bitmap* Picture = nullptr;
    Vec4 UvTransform{1, 1, 0, 0};  ///< scale, then offset
    engine::Color Color;
    engine::Color Tint;  ///< for the vertices that take it
    engine::Color Emission = engine::Color::Black();

    bool operator==(const Surface&) const = default;
};

}  // namespace engine
