/*
 * Turns the measures of the four collider shapes into collision geometry. A setter hands its value
 * to Resize, which drops a refused or unchanged one and otherwise stores it and marks the collider
 * as changed. MakeGeometry then reads the stored measures and works the scale into them, so
 * geometry built for one scale doesn't fit another.
 */
#include "engine/physics/colliders.h"

#include "engine/physics/core/conversions.h"
#include "engine/physics/core/geometry.h"
#include "engine/reflect/description.h"
#include "engine/render/mesh.h"

namespace engine {

using physics::Geometry;
using physics::IsSane;
using physics::ToBullet;

ENGINE_TYPE(BoxCollider);
ENGINE_TYPE(SphereCollider);
ENGINE_TYPE(CapsuleCollider);
ENGINE_TYPE(MeshCollider);

void BoxCollider::Describe(Description<BoxCollider>& type) {
    type.Extends<Collider>().Field("Size", &BoxCollider::size_);
}

void BoxCollider::SetSize(Vec3 size) {
    Resize(size_, size, IsSane(size));
}

Geometry BoxCollider::MakeGeometry(Vec3 scale) const {
    // Box takes half extents: a size of 2 at scale 3 gives 3 on that axis.
    return Geometry::Box(ToBullet(size_) * ToBullet(scale) / 2);
}

void SphereCollider::Describe(Description<SphereCollider>& type) {
    type.Extends<Collider>().Field("Radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
    Resize(radius_, radius, IsSane(radius));
}

Geometry SphereCollider::MakeGeometry(Vec3 scale) const {
    return Geometry::Sphere(radius_ * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Description<CapsuleCollider>& type) {
    type.Extends<Collider>()
        .Field("Radius", &CapsuleCollider::radius_)
        .Field("Height", &CapsuleCollider::height_)
        .Field("Axis", &CapsuleCollider::axis_);
}

void CapsuleCollider::SetRadius(float radius) {
    Resize(radius_, radius, IsSane(radius));
}

void CapsuleCollider::SetHeight(float height) {
    Resize(height_, height, IsSane(height));
}

Geometry CapsuleCollider::MakeGeometry(Vec3 scale) const {
    // The enum's order matches the vector's indices, so the remainders pick the two axes across: Z
    // (2) gives 0 and 1.
    const int along = static_cast<int>(axis_);
    const float radius = radius_ * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // The second measure is half the straight part, without the caps: height 2 and radius 0.5 at
    // scale 1 leave 0.5.
    return Geometry::Capsule(radius, height_ * scale[along] / 2 - radius);
}

Quat CapsuleCollider::GeometryRotation() const {
    // The capsule is built along Y, so only the other axes need a turn.
    if (axis_ == CapsuleAxis::Y) return {};
    return Quat::FromTo(Vec3::Up(), axis_ == CapsuleAxis::X ? Vec3::Right() : Vec3::Forward());
}

void MeshCollider::Describe(Description<MeshCollider>& type) {
    type.Extends<Collider>().Field("Mesh", &MeshCollider::mesh_);
}

Geometry MeshCollider::MakeGeometry(Vec3 scale) const {
    std::vector<btVector3> corners;
    if (mesh_) {
        const MeshData& data = mesh_->Data();
        for (const uint32_t index : data.Indices) {
            corners.push_back(ToBullet(Scale(data.Vertices.at(index).Position, scale)));
        }
    }
    // The choice depends on the hierarchy, not just the mesh, so gaining or losing a body calls
    // for new geometry.
    return NearestBody() ? Geometry::Hull(corners) : Geometry::Triangles(corners);
}

}  // namespace engine
