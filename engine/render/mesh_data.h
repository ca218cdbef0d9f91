#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A corner of a triangle. Its last three bytes are fractions of 255.
struct Vertex {
    Vec3 Position;
    Vec3 Normal = Vec3::Up();
    Vec2 Uv;
    Pixel Color;
    std::uint8_t Bone = 0;        ///< the bone whose local space holds it, under a JointedRenderer
    std::uint8_t Tintable = 255;  ///< how much of the colour "_ColorTint" it takes
    std::uint8_t Glow = 0;        ///< how far it ignores light and shadow
    std::uint8_t Gloss = 0;       ///< how much sky and sun it mirrors

    bool operator==(const Vertex&) const = default;
};

/// Triangles, each facing the side from which its corners run clockwise.
struct MeshData {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    /// Reads the triangles of every mesh in a binary glTF file. Throws InputError when it is damaged.
    static MeshData FromGlb(std::string_view bytes);
    std::string ToGlb() const;

    Bounds MeasureBounds() const;
    /// Throws InputError unless the indices make whole triangles of existing, finite vertices.
    void Validate() const;
};

}  // namespace engine
