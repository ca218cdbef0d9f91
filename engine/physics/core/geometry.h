#pragma once

#include <memory>
#include <optional>
#include <span>

#include <LinearMath/btTransform.h>

class btCollisionShape;
class btTriangleMesh;

namespace engine::physics {

/// A ray, or with a radius a sphere, that travels along a unit direction.
struct Sweep {
    btVector3 Origin;
    btVector3 Direction;
    btScalar Length = 0;
    btScalar Radius = 0;
};

/// Where a sweep first meets a surface.
struct Impact {
    btVector3 Point;
    btVector3 Normal;
    btScalar Distance = 0;
};

/// A collision shape about its own origin, at its final size.
///
/// Boxes, spheres and capsules are all "a core box grown by a radius". That gives them one exact distance function,
/// which answers casts far quicker and with cleaner normals than the library's general search.
class Geometry {
public:
    static Geometry Box(const btVector3& halfSize);
    static Geometry Sphere(btScalar radius);
    /// Along y. `halfLength` is that of the straight part.
    static Geometry Capsule(btScalar radius, btScalar halfLength);
    static Geometry Hull(std::span<const btVector3> points);
    /// Three corners a triangle. Hollow, and only for what no body moves.
    static Geometry Triangles(std::span<const btVector3> corners);

    Geometry(Geometry&&) noexcept;
    Geometry& operator=(Geometry&&) noexcept;
    ~Geometry();

    const btCollisionShape& Shape() const { return *shape_; }
    bool IsRound() const { return radius_ > 0; }
    /// Radius of the largest sphere about the origin that fits inside; 0 for meshes.
    btScalar InnerRadius() const { return core_[core_.minAxis()] + radius_; }
    btScalar CubicSize() const;

    /// Nothing when the sweep misses, or starts inside.
    std::optional<Impact> Cast(const btTransform& pose, const Sweep& sweep) const;
    /// The point itself when it is inside.
    btVector3 ClosestPoint(const btTransform& pose, const btVector3& point) const;
    bool Overlaps(const btTransform& pose, const Geometry& other, const btTransform& otherPose) const;

private:
    Geometry();

    bool IsSphere() const { return isPrimitive_ && core_.isZero(); }
    btVector3 ClosestOnCore(btVector3 localPoint) const;
    std::optional<Impact> CastAtPrimitive(const btTransform& pose, const Sweep& sweep) const;
    std::optional<Impact> CastAtMesh(const btTransform& pose, const Sweep& sweep) const;
    bool ClearlyApart(const btTransform& pose, const Geometry& other, const btTransform& otherPose) const;

    std::unique_ptr<btTriangleMesh> triangles_;
    std::unique_ptr<btCollisionShape> shape_;
    btVector3 core_{0, 0, 0};  ///< half size
    btScalar radius_ = 0;
    bool isPrimitive_ = false;
    /// A box about the shape in its own frame, margins and radius included.
    struct Bounds {
        btVector3 Centre;
        btVector3 Half;
    };
    std::optional<Bounds> boundingBox_;  ///< empty for meshes
};

}  // namespace engine::physics
