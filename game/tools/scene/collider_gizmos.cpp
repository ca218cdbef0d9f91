/*
 * Describes collider shapes as data and prints them to the log. Each component's DrawList builds
 * the GizmoShape values from the colliders' current state, and its DrawGizmos hands them to Print,
 * which writes a heading and one line per shape.
 */
#include "game/tools/scene/collider_gizmos.h"

#include <fmt/core.h>

#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "engine/render/mesh.h"

namespace game {
namespace {

std::string Triple(Vec3 value) {
    return fmt::format("({}, {}, {})", value.x, value.y, value.z);
}

void Print(const std::vector<GizmoShape>& shapes, const Object& host) {
    // Written for an empty list too, so a run that finds nothing shows up as "0 gizmo shapes".
    Log::Info("{}: {} gizmo shapes", host.Path(), shapes.size());
    for (const GizmoShape& shape : shapes) Log::Info("{}", shape.Describe());
}

}  // namespace

ENGINE_TYPE(ColliderValueGizmo);
ENGINE_TYPE(DrawAllBoxColliders);

std::string GizmoShape::Describe() const {
    // The rotation is stored as a quaternion and turned into angles just for reading.
    const Vec3 angles = Rotation.EulerAngles();
    return fmt::format("{} at {} turned {} sized {} in ({}, {}, {}, {})", Mesh.empty() ? "cube" : Mesh, Triple(Centre),
                       Triple(angles), Triple(Size), Tint.r, Tint.g, Tint.b, Tint.a);
}

void ColliderValueGizmo::Describe(Description<ColliderValueGizmo>& type) {
    type.Field("mesh", &ColliderValueGizmo::mesh)
        .Field("collider", &ColliderValueGizmo::collider)
        .Field("Color", &ColliderValueGizmo::Color)
        .Method("DrawGizmos", &ColliderValueGizmo::DrawGizmos);
}

std::vector<GizmoShape> ColliderValueGizmo::DrawList() const {
    if (!mesh || !collider) return {};
    // World bounds give the centre for either kind of collider, so the box's local centre needs no
    // conversion here.
    const Vec3 centre = collider->WorldBounds().Center;
    const Quat rotation = collider->Host().Rotation();
    if (const auto box = collider.As<engine::BoxCollider>()) {
        return {{mesh->ResourcePath(), centre, rotation, box->Size(), Color}};
    }
    // A mesh collider has no size to pass on, so the mesh is drawn at scale one; for a box, its
    // size is the scale.
    if (collider.As<engine::MeshCollider>()) return {{mesh->ResourcePath(), centre, rotation, Vec3::One(), Color}};
    return {};
}

void ColliderValueGizmo::DrawGizmos() {
    Print(DrawList(), Host());
}

void DrawAllBoxColliders::Describe(Description<DrawAllBoxColliders>& type) {
    type.Field("m_Color", &DrawAllBoxColliders::m_Color)
        .Field("m_Draw", &DrawAllBoxColliders::m_Draw)
        .Method("DrawGizmos", &DrawAllBoxColliders::DrawGizmos);
}

std::vector<GizmoShape> DrawAllBoxColliders::DrawList() const {
    std::vector<GizmoShape> shapes;
    if (!m_Draw) return shapes;
    for (const Ref<engine::BoxCollider>& box : Host().FindAllInChildren<engine::BoxCollider>()) {
        const Object& space = box->Host();
        // The box's centre and size are local to its object, so the centre is converted to world
        // space and the size multiplied by the world scale: an edge of 2 on an object scaled by 3
        // is drawn as 6. The empty first value selects the cube.
        shapes.push_back(
            {"", space.PointToWorld(box->Center()), space.Rotation(), Scale(box->Size(), space.WorldScale()), m_Color});
    }
    return shapes;
}

void DrawAllBoxColliders::DrawGizmos() {
    Print(DrawList(), Host());
}

}  // namespace game
