/*
 * Wraps Bullet shapes and answers casts, nearest points and overlaps against them. Each factory
 * sets up a library shape; boxes, spheres and capsules also get the core and radius that the exact
 * formulas use. Queries on those go through ClosestOnCore, while hulls and triangle meshes mostly
 * go to the library. Overlaps swaps its operands to cut the number of cases, and tries cheap tests
 * on convex pairs before the general search. The pose comes from the caller with each query, so a
 * Geometry stores no position.
 */
#include "engine/physics/core/geometry.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

namespace engine::physics {
namespace {

/// The library cannot work with sizes of exactly zero.
constexpr btScalar kSmallestSize = 1e-4;
constexpr btScalar kHullMargin = 0.01;
constexpr btScalar kCastTolerance = 1e-7;
constexpr int kMaxCastSteps = 32;
/// Metres of gap along an axis beyond which two shapes are apart whatever the general search's accuracy.
constexpr btScalar kClearGap = 1e-3;

bool ConvexShapesOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                         const btTransform& poseB) {
    btGjkEpaSolver2::sResults gap;
    const bool coresApart = btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), gap);
    return !coresApart || gap.distance <= a.getMargin() + b.getMargin();
}

bool TrianglesOverlap(const btConcaveShape& mesh, const btTransform& meshPose, const btConvexShape& convex,
                      const btTransform& convexPose) {
    // Gets the triangles in the mesh's own frame, so Pose is that of the convex shape relative to
    // the mesh. After a hit the remaining triangles are still visited, but no longer tested.
    struct Search : btTriangleCallback {
        const btConvexShape* Convex = nullptr;
        btTransform Pose;
        bool Found = false;

        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            Found = Found || ConvexShapesOverlap(triangle, btTransform::getIdentity(), *Convex, Pose);
        }
    } search;
    search.Convex = &convex;
    search.Pose = meshPose.inverseTimes(convexPose);
    btVector3 low, high;
    convex.getAabb(search.Pose, low, high);
    mesh.processAllTriangles(&search, low, high);
    return search.Found;
}

}  // namespace

Geometry::Geometry() = default;
Geometry::Geometry(Geometry&&) noexcept = default;
Geometry& Geometry::operator=(Geometry&&) noexcept = default;
Geometry::~Geometry() = default;

Geometry Geometry::Box(const btVector3& halfSize) {
    Geometry box;
    box.isPrimitive_ = true;
    box.core_ = halfSize.absolute();
    box.core_.setMax({kSmallestSize, kSmallestSize, kSmallestSize});
    box.shape_ = std::make_unique<btBoxShape>(box.core_);
    box.shape_->setMargin(0);  // A margin rounds the edges, which cuts a groove along every seam of the ground.
    box.boundingBox_ = Bounds{btVector3(0, 0, 0), box.core_};
    return box;
}

Geometry Geometry::Sphere(btScalar radius) {
    Geometry sphere;
    sphere.isPrimitive_ = true;
    sphere.radius_ = std::max(radius, kSmallestSize);
    sphere.shape_ = std::make_unique<btSphereShape>(sphere.radius_);
    sphere.boundingBox_ = Bounds{btVector3(0, 0, 0), btVector3(1, 1, 1) * sphere.radius_};
    return sphere;
}

Geometry Geometry::Capsule(btScalar radius, btScalar halfLength) {
    if (halfLength < kSmallestSize) return Sphere(radius);
    Geometry capsule;
    capsule.isPrimitive_ = true;
    capsule.core_.setY(halfLength);
    capsule.radius_ = std::max(radius, kSmallestSize);
    capsule.shape_ = std::make_unique<btCapsuleShape>(capsule.radius_, 2 * halfLength);
    capsule.boundingBox_ = Bounds{btVector3(0, 0, 0), capsule.core_ + btVector3(1, 1, 1) * capsule.radius_};
    return capsule;
}

Geometry Geometry::Hull(std::span<const btVector3> points) {
    if (points.empty()) return Sphere(0);
    auto shape = std::make_unique<btConvexHullShape>();
    for (const btVector3& point : points) shape->addPoint(point, false);
    shape->optimizeConvexHull();
    // The margin has to be set before recalcLocalAabb, whose box includes it. That call is needed
    // before getAabb because addPoint was told not to refresh the box.
    shape->setMargin(kHullMargin);
    shape->recalcLocalAabb();
    btVector3 low, high;
    shape->getAabb(btTransform::getIdentity(), low, high);
    Geometry hull;
    hull.shape_ = std::move(shape);
    hull.boundingBox_ = Bounds{(low + high) / 2, (high - low) / 2};
    return hull;
}

Geometry Geometry::Triangles(std::span<const btVector3> corners) {
    if (corners.size() < 3) return Sphere(0);
    Geometry mesh;
    mesh.triangles_ = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        mesh.triangles_->addTriangle(corners[i], corners[i + 1], corners[i + 2]);
    }
    // The shape keeps a pointer to the triangle data, not a copy, so triangles_ has to live as
    // long as shape_.
    mesh.shape_ = std::make_unique<btBvhTriangleMeshShape>(mesh.triangles_.get(), true);
    return mesh;
}

btScalar Geometry::CubicSize() const {
    btVector3 low, high;
    shape_->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    return size.x() * size.y() * size.z();
}

btVector3 Geometry::ClosestOnCore(btVector3 localPoint) const {
    localPoint.setMax(-core_);
    localPoint.setMin(core_);
    return localPoint;
}

std::optional<Impact> Geometry::Cast(const btTransform& pose, const Sweep& sweep) const {
    return isPrimitive_ ? CastAtPrimitive(pose, sweep) : CastAtMesh(pose, sweep);
}

// Advances to the plane that touches the shape at its nearest point, which never overshoots a convex shape.
std::optional<Impact> Geometry::CastAtPrimitive(const btTransform& pose, const Sweep& sweep) const {
    const btVector3 origin = pose.invXform(sweep.Origin);
    const btVector3 direction = sweep.Direction * pose.getBasis();
    btVector3 normal(0, 0, 0);
    btScalar travelled = 0;
    for (int step = 0; step < kMaxCastSteps; ++step) {
        const btVector3 centre = origin + direction * travelled;
        const btVector3 nearest = ClosestOnCore(centre);
        const btScalar distance = centre.distance(nearest);
        // On the face of a box the distance drops to zero and gives no direction, so the normal of
        // the step before is kept. A ray from (-5, 0, 0) along x at a box of half size 1 finds
        // normal (-1, 0, 0) and gap 4, moves 4, and reports that normal at distance 4.
        if (distance > kCastTolerance) normal = (centre - nearest) / distance;
        const btScalar gap = distance - radius_ - sweep.Radius;
        if (gap <= kCastTolerance) {
            // Touching before any movement means that the sweep began on or in the shape. This is
            // also where normal may still be zero.
            if (step == 0) return std::nullopt;
            return Impact{pose(nearest + normal * radius_), pose.getBasis() * normal, travelled};
        }
        // How much of the gap each metre of travel closes: a gap of 2 at an approach of 0.5 takes
        // 4 metres. At zero or below, the sweep never crosses the touching plane, behind which the
        // whole convex shape lies.
        const btScalar approach = -direction.dot(normal);
        if (approach <= 0) return std::nullopt;
        travelled += gap / approach;
        if (travelled > sweep.Length) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Impact> Geometry::CastAtMesh(const btTransform& pose, const Sweep& sweep) const {
    btVector3 centre;
    btScalar reach = 0;
    shape_->getBoundingSphere(centre, reach);
    // Nothing can be hit past the far side of the bounding sphere: with its centre 10 away and a
    // reach of 2, 12 is enough. The cut keeps the end point finite for an endless sweep. Hit
    // fractions refer to this length, not to sweep.Length.
    const btScalar length = std::min(sweep.Length, sweep.Origin.distance(pose(centre)) + reach);
    const btTransform from(btMatrix3x3::getIdentity(), sweep.Origin);
    const btTransform to(btMatrix3x3::getIdentity(), sweep.Origin + sweep.Direction * length);
    btCollisionObject target;

    if (sweep.Radius == 0) {
        btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
        btCollisionWorld::rayTestSingle(from, to, &target, shape_.get(), pose, hit);
        if (!hit.hasHit()) return std::nullopt;
        return Impact{hit.m_hitPointWorld, hit.m_hitNormalWorld.normalized(), hit.m_closestHitFraction * length};
    }
    const btSphereShape sphere(sweep.Radius);
    btCollisionWorld::ClosestConvexResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &target, shape_.get(), pose, hit, 0);
    // A fraction of zero means that the sphere overlapped at the start, a miss as in
    // CastAtPrimitive.
    if (!hit.hasHit() || hit.m_closestHitFraction == 0) return std::nullopt;
    return Impact{hit.m_hitPointWorld, hit.m_hitNormalWorld.normalized(), hit.m_closestHitFraction * length};
}

btVector3 Geometry::ClosestPoint(const btTransform& pose, const btVector3& point) const {
    if (isPrimitive_) {
        const btVector3 local = pose.invXform(point);
        const btVector3 nearest = ClosestOnCore(local);
        const btScalar distance = local.distance(nearest);
        // Moves from the core towards the point by the radius: a quarter of the way for radius 1
        // and distance 4. The comparison also keeps a zero distance out of the division.
        return distance <= radius_ ? point : pose(nearest.lerp(local, radius_ / distance));
    }
    if (shape_->isConvex()) {
        btGjkEpaSolver2::sResults gap;
        const auto* hull = static_cast<const btConvexShape*>(shape_.get());
        return btGjkEpaSolver2::SignedDistance(point, 0, hull, pose, gap) > 0 ? gap.witnesses[0] : point;
    }
    // A mesh answers with its world-aligned bounding box alone, so a point within that box comes
    // back unchanged even when no triangle is near.
    btVector3 low, high, clamped = point;
    shape_->getAabb(pose, low, high);
    clamped.setMax(low);
    clamped.setMin(high);
    return clamped;
}

bool Geometry::Overlaps(const btTransform& pose, const Geometry& other, const btTransform& otherPose) const {
    // Puts a mesh on the left, so that other is convex below. Two meshes count as not overlapping.
    if (!other.shape_->isConvex()) return shape_->isConvex() && other.Overlaps(otherPose, *this, pose);
    // Puts a lone sphere on the right. Two spheres stay put, or they would be swapped without end.
    if (IsSphere() && other.isPrimitive_ && !other.IsSphere()) return other.Overlaps(otherPose, *this, pose);

    if (isPrimitive_ && other.IsSphere()) {
        const btVector3 centre = pose.invXform(otherPose.getOrigin());
        return centre.distance(ClosestOnCore(centre)) <= radius_ + other.radius_;
    }
    const auto& convex = static_cast<const btConvexShape&>(*other.shape_);
    if (!shape_->isConvex()) return TrianglesOverlap(static_cast<btConcaveShape&>(*shape_), pose, convex, otherPose);
    return !ClearlyApart(pose, other, otherPose) &&
           ConvexShapesOverlap(static_cast<btConvexShape&>(*shape_), pose, convex, otherPose);
}

// Two boxes are apart when a face of either leaves a gap between their shadows on its normal. Most pairs that the
// broad phase finds are told apart so, and only the rest need the general search.
bool Geometry::ClearlyApart(const btTransform& pose, const Geometry& other, const btTransform& otherPose) const {
    if (!boundingBox_ || !other.boundingBox_) return false;
    const btVector3& half = boundingBox_->Half;
    const btVector3& otherHalf = other.boundingBox_->Half;
    const btVector3 between = otherPose(other.boundingBox_->Centre) - pose(boundingBox_->Centre);
    const btMatrix3x3& axes = pose.getBasis();
    const btMatrix3x3& otherAxes = otherPose.getBasis();
    // Half the length of a box's shadow on a normal. A cube of half size 1, turned 45 degrees
    // about an axis square to the normal, reaches about 1.41.
    const auto shadow = [](const btVector3& normal, const btMatrix3x3& boxAxes, const btVector3& boxHalf) {
        btScalar reach = 0;
        for (int axis = 0; axis < 3; ++axis) reach += boxHalf[axis] * std::abs(normal.dot(boxAxes.getColumn(axis)));
        return reach;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const btVector3 normal = axes.getColumn(axis);
        // Along its own axis a box reaches just half[axis]. Aligned cubes of half size 1 with
        // centres 2.5 apart pass the test, as 2.5 exceeds 2.001.
        if (std::abs(normal.dot(between)) > half[axis] + shadow(normal, otherAxes, otherHalf) + kClearGap) return true;
        const btVector3 otherNormal = otherAxes.getColumn(axis);
        if (std::abs(otherNormal.dot(between)) > otherHalf[axis] + shadow(otherNormal, axes, half) + kClearGap) {
            return true;
        }
    }
    return false;
}

}  // namespace engine::physics
