// The shapes of collider.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class Mesh;

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

    static void Describe(Description<BoxCollider>& type);

private:
    physics::Geometry MakeGeometry(Vec3 scale) const override;

    Vec3 size_ = Vec3::One();
};

/// A ball that grows with its object's largest scale.
class SphereCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    static void Describe(Description<SphereCollider>& type);

private:
    physics::Geometry MakeGeometry(Vec3 scale) const override;

    float radius_ = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

/// A cylinder with round ends along one of its object's axes.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    /// From tip to tip.
    float Height() const { return height_; }
    void SetHeight(float height);
    CapsuleAxis Axis() const { return axis_; }
    void SetAxis(CapsuleAxis axis) { Resize(axis_, axis, true); }

    static void Describe(Description<CapsuleCollider>& type);

private:
    physics::Geometry MakeGeometry(Vec3 scale) const override;
    Quat GeometryRotation() const override;

    float radius_ = 0.5f;
    float height_ = 2;
    CapsuleAxis axis_ = CapsuleAxis::Y;
};

/// The triangles of a mesh; or their convex hull, when a body carries the collider.
class MeshCollider final : public Collider {
public:
    Ref<engine::Mesh> Mesh() const { return mesh_; }
    void SetMesh(Ref<engine::Mesh> mesh) { Resize(mesh_, mesh, true); }

    static void Describe(Description<MeshCollider>& type);

private:
    physics::Geometry MakeGeometry(Vec3 scale) const override;

    Ref<engine::Mesh> mesh_;
};

}  // namespace engine
