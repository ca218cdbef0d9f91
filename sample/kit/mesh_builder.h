#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/render/mesh_data.h"

namespace sample {

/// Models a flat-shaded, vertex-coloured mesh from simple solids. Calls chain, and a setting holds for the shapes
/// that follow it:  `MeshBuilder().Paint(kRed).Box({0, 1, 0}, {2, 2, 4}).Paint(kBlack).Cylinder(a, b, 0.3f)`.
class MeshBuilder {
public:
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;

    /// How a surface answers light and a renderer's tint.
    struct Finish {
        float Gloss = 0;       ///< 0..1: mirrors sky and sun, for glass and car paint
        float Glow = 0;        ///< 0..1: shines by itself, for lamps
        bool Tintable = true;  ///< takes the renderer's "_ColorTint"
    };

    MeshBuilder& Paint(engine::Color color) { return Paint(color, Finish()); }
    MeshBuilder& Paint(engine::Color color, Finish finish);
    /// For a JointedRenderer: shapes follow this bone, and are given in its local space.
    MeshBuilder& Bone(int index);
    /// Shapes without coordinates of their own take their texture from this one spot.
    MeshBuilder& Texel(Vec2 uv);

    /// Shapes are placed in this frame, inside the current one, until Pop. A negative scale mirrors them.
    MeshBuilder& Push(Vec3 position, engine::Quat rotation = {}, Vec3 scale = Vec3::One());
    MeshBuilder& Pop();
    /// Calls `draw` twice, the second time mirrored in x.
    template <class Draw>
    MeshBuilder& BothSides(Draw draw) {
        draw();
        Push({}, {}, {-1, 1, 1});
        draw();
        return Pop();
    }

    /// A flat convex face, seen from the side where its corners run clockwise.
    MeshBuilder& Face(std::span<const Vec3> corners);
    MeshBuilder& Face(std::initializer_list<Vec3> corners) { return Face(std::span(corners.begin(), corners.size())); }
    /// A quad from its bottom left corner, clockwise, showing that part of the texture.
    MeshBuilder& Picture(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight,
                         engine::Rect uv = {0, 0, 1, 1});
    /// A triangle whose corners have colours of their own.
    MeshBuilder& Blend(const std::array<Vec3, 3>& corners, const std::array<engine::Color, 3>& colors);
    /// A rectangle facing up; the size is x by z.
    MeshBuilder& Tile(Vec3 centre, Vec2 size);
    /// A disc facing up, or a ring when the inner radius is above 0.
    MeshBuilder& Disc(Vec3 centre, float radius, int sides = 12, float innerRadius = 0);

    MeshBuilder& Box(Vec3 centre, Vec3 size);
    /// A box whose top is scaled (x, z) and then shifted (x, z): cabins, roofs, torsos.
    MeshBuilder& TaperedBox(Vec3 centre, Vec3 size, Vec2 topScale, Vec2 topShift = {});
    /// A box with all its edges cut off by `bevel`.
    MeshBuilder& BevelledBox(Vec3 centre, Vec3 size, float bevel);
    /// Half a box: a ramp that rises towards +z.
    MeshBuilder& Wedge(Vec3 centre, Vec3 size);
    /// A square bar between two points.
    MeshBuilder& Beam(Vec3 from, Vec3 to, float thickness);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8);
    /// Either radius may be 0.
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    MeshBuilder& Sphere(Vec3 centre, float radius, int sides = 8) {
        return Ellipsoid(centre, Vec3::One() * radius, sides);
    }
    MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, int sides = 8);
    /// A lump of twenty triangles, dented differently for each seed: foliage, rocks, smoke.
    MeshBuilder& Lump(Vec3 centre, Vec3 radii, int seed = 0);
    /// Turns a profile of (radius, height) points, listed from the bottom, about the upright through `base`.
    MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = 8);

    /// Extrudes a side view of (z, y) points from one x to another. Outlines may be concave and run either way.
    MeshBuilder& ExtrudeX(const std::vector<Vec2>& outline, float fromX, float toX);
    /// Extrudes a front view of (x, y) points.
    MeshBuilder& ExtrudeZ(const std::vector<Vec2>& outline, float fromZ, float toZ);
    /// Skins convex rings of equally many points, and caps both ends. Rings may run either way round.
    MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& rings);

    /// Copies another model into the current frame and bone, keeping its paint.
    MeshBuilder& Append(const engine::MeshData& model);

    const engine::MeshData& Data() const { return data_; }

private:
    /// Adds a convex face from vertices in the current frame, giving them its normal.
    void AddFace(std::span<const engine::Vertex> corners);
    engine::Vertex At(Vec3 position) const;
    bool Mirrored() const;

    engine::MeshData data_;
    engine::Vertex brush_;
    std::vector<engine::Mat4> frames_{engine::Mat4::Identity()};
};

}  // namespace sample
