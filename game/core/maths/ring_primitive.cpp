/*
 * Builds a debug ring as an object with a mesh of its own. Create adds the renderer and mesh, then
 * fills them through Generate, which needs both to be there and replaces the mesh data.
 * GenerateGeometry places an outer and an inner vertex at each step round the ellipse and joins
 * neighbouring pairs with two triangles.
 */
#include "game/core/maths/ring_primitive.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

constexpr float kLargestRadius = 100;
constexpr int kFewestSegments = 3;
constexpr int kMostSegments = 100;

}  // namespace

Object& RingPrimitive::Create(float radiusA, float radiusB, float thickness, int segments, Color color) {
    Object& ring = Object::Create("DebugRing");
    auto& renderer = ring.Add<engine::MeshRenderer>();
    renderer.Mesh = Asset::Create<engine::Mesh>();
    renderer.Overrides.SetColor(engine::kMainColor, color);
    Generate(ring, radiusA, radiusB, thickness, segments);
    ring.Turn(Quat::AngleAxis(180, Vec3::Right()));
    return ring;
}

void RingPrimitive::Generate(Object& ring, float radiusA, float radiusB, float thickness, int segments) {
    ring.Get<engine::MeshRenderer>().Mesh->SetData(GenerateGeometry(radiusA, radiusB, thickness, segments));
}

engine::MeshData RingPrimitive::GenerateGeometry(float radiusA, float radiusB, float thickness, int segments) {
    const Vec2 outer{engine::Clamp(radiusA, 0, kLargestRadius), engine::Clamp(radiusB, 0, kLargestRadius)};
    // The same thickness comes off both radii: 5 and 3 with a thickness of 1 leave 4 and 2. A
    // negative thickness counts as 0.
    const Vec2 inner = outer - Vec2::One() * std::max(thickness, 0.0f);
    // The check avoids dividing by a radius B of 0. Equal radii give 0.5, which puts the outer
    // edge on the border of the texture.
    const float outerUvRadius = outer.y > 0 ? outer.x / outer.y / 2 : 0;
    const uint32_t count = engine::Clamp(segments, kFewestSegments, kMostSegments);

    engine::MeshData mesh;
    for (uint32_t i = 0; i < count; ++i) {
        const float angle = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(count);
        const Vec2 outward{std::sin(angle), std::cos(angle)};
        const Vec2 uvCentre = Vec2::One() / 2;
        mesh.Vertices.push_back(
            {Vec3::FromXZ(Scale(outward, outer)), Vec3::Down(), uvCentre + outward * outerUvRadius});
        mesh.Vertices.push_back({Vec3::FromXZ(Scale(outward, inner)), Vec3::Down(), uvCentre + outward / 2});

        const uint32_t here = 2 * i;
        // Outer vertices have even indices and inner ones odd. The remainder closes the ring: with
        // 3 segments, the last step has here = 4 and next = 0.
        const uint32_t next = 2 * ((i + 1) % count);
        mesh.Indices.insert(mesh.Indices.end(), {here, here + 1, next + 1, next, here, next + 1});
    }
    return mesh;
}

}  // namespace game
