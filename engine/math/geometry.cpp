#include "engine/math/geometry.h"

#include "engine/math/matrix.h"

namespace engine {

Plane Plane::Through(Vec3 point, Vec3 normal) {
    const Vec3 unit = normal.Normalized();
    return {unit, -Dot(unit, point)};
}

std::optional<float> Plane::Cast(const Ray& ray) const {
    const float approach = -Dot(Normal, ray.Direction);
    if (approach == 0) return std::nullopt;
    const float distance = SignedDistance(ray.Origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool Bounds::Contains(Vec3 point) const {
    return Overlaps({point, {}});
}

bool Bounds::Overlaps(const Bounds& other) const {
    const Vec3 gap = Abs(other.Center - Center) - (Extents + other.Extents);
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

Vec3 Bounds::ClosestPoint(Vec3 point) const {
    return engine::Max(Min(), engine::Min(point, Max()));
}

std::optional<float> Bounds::Cast(const Ray& ray) const {
    float enter = 0;
    float leave = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toCenter = Center[axis] - ray.Origin[axis];
        const float speed = ray.Direction[axis];
        if (speed == 0) {
            if (std::abs(toCenter) > Extents[axis]) return std::nullopt;
            continue;
        }
        const float reach = Extents[axis] * Sign(speed);
        enter = std::max(enter, (toCenter - reach) / speed);
        leave = std::min(leave, (toCenter + reach) / speed);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    Vec3 extents;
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
    return FromMinMax(min, engine::Max(min, engine::Min(Max(), other.Max())));
}

}  // namespace engine
