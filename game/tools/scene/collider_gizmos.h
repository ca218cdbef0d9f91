#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Collider;
class Mesh;
}  // namespace engine

namespace game {

/// One shape that an editor draws over the scene for a gizmo.
struct GizmoShape {
    std::string Mesh;  ///< the resource path, or empty for a solid cube
    Vec3 Centre;
    Quat Rotation;
    Vec3 Size;  ///< the scale of the mesh, or the cube's edges
    Color Tint;

    /// For the log, as a tool prints it.
    std::string Describe() const;
};

/// Draws a mesh where a box or mesh collider lies, to check that they match.
class ColliderValueGizmo : public Component {
public:
    Ref<engine::Mesh> mesh;
    Ref<engine::Collider> collider;
    engine::Color Color = engine::Color::White();

    /// Empty unless both are set, and for a collider of another kind.
    std::vector<GizmoShape> DrawList() const;
    /// Prints the draw list.
    void DrawGizmos();

    static void Describe(Description<ColliderValueGizmo>& type);
};

/// Draws every box collider of its hierarchy as a solid cube.
class DrawAllBoxColliders : public Component {
public:
    engine::Color m_Color = engine::Color::White();
    bool m_Draw = false;

    std::vector<GizmoShape> DrawList() const;
    void DrawGizmos();

    static void Describe(Description<DrawAllBoxColliders>& type);
};

}  // namespace game
