/*
 * Answers questions about planes, boxes and rectangles, working on the boxes and rectangles mostly
 * through their minimum and maximum corners.
 */
#include "engine/math/geometry.h"

#include "engine/math/matrix.h"

namespace engine {

Plane Plane::Through(Vec3 point, Vec3 normal) {
    const Vec3 unit = normal.Normalized();
    return {unit, -Dot(unit, point)};
}

std::optional<float> Plane::Cast(const Ray& ray) const {
    const float approach = -Dot(Normal, ray.Direction);
    // A parallel ray counts as a miss, even when it lies in the plane.
    if (approach == 0) return std::nullopt;
    const float distance = SignedDistance(ray.Origin) / approach;
    // From 5 above a floor, a ray straight down gives 5; straight up gives -5, which is behind the
    // origin and so a miss.
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Vec3 Bounds::ClosestPoint(Vec3 point) const {
    // A point already inside comes back unchanged.
    return engine::Max(Min(), engine::Min(point, Max()));
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    Vec3 extents;
    // Absolute values keep the axes' contributions from cancelling: extents of 1 turned 45 degrees
    // about z reach 1.414 along x and y.
    for (int axis = 0; axis < 3; ++axis) extents += Abs(transform[axis].XYZ()) * Extents[axis];
    return {transform.TransformPoint(Center), extents};
}

void Bounds::Include(Vec3 point) {
    Include(Bounds{point, {}});
}

void Bounds::Include(const Bounds& other) {
    *this = FromMinMax(engine::Min(Min(), other.Min()), engine::Max(Max(), other.Max()));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = engine::Max(Min(), other.Min());
    // Raising the upper corner to at least min gives rectangles that lie apart a size of 0, not a
    // negative one.
    return FromMinMax(min, engine::Max(min, engine::Min(Max(), other.Max())));
}

}  // namespace engine
