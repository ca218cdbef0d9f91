// Simple shapes and the questions asked of them.
#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace engine {

struct Mat4;

/// A half-line. Its direction is of unit length.
struct Ray {
    Vec3 Origin;
    Vec3 Direction = Vec3::Forward();

    Ray() = default;
    Ray(Vec3 origin, Vec3 direction) : Origin(origin), Direction(direction.Normalized()) {}

    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

/// The points p with Dot(Normal, p) + Offset = 0.
struct Plane {
    Vec3 Normal = Vec3::Up();
    float Offset = 0;

    static Plane Through(Vec3 point, Vec3 normal);

    /// Positive on the side that the normal points to.
    constexpr float SignedDistance(Vec3 point) const { return Dot(Normal, point) + Offset; }
    constexpr Vec3 ClosestPoint(Vec3 point) const { return point - Normal * SignedDistance(point); }
    /// How far along the ray it is met.
    std::optional<float> Cast(const Ray& ray) const;
};

/// A box aligned with the axes.
struct Bounds {
    Vec3 Center;
    Vec3 Extents;  ///< Half the size.

    static constexpr Bounds FromSize(Vec3 center, Vec3 size) { return {center, size / 2}; }
    static constexpr Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2, (max - min) / 2}; }

    constexpr Vec3 Min() const { return Center - Extents; }
    constexpr Vec3 Max() const { return Center + Extents; }
    constexpr Vec3 Size() const { return Extents * 2; }

    Vec3 ClosestPoint(Vec3 point) const;
    /// The smallest bounds around this box once transformed.
    [[nodiscard]] Bounds Transformed(const Mat4& transform) const;

    /// Grows just enough to hold something more.
    void Include(Vec3 point);
    void Include(const Bounds& other);

    bool operator==(const Bounds&) const = default;
};

/// A rectangle given by its bottom left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float Right() const { return x + width; }
    constexpr float Top() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {Right(), Top()}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return Min() + Size() / 2; }
    /// The point at those shares of the width and the height from the bottom left.
    constexpr Vec2 PointAt(Vec2 shares) const { return Min() + Scale(Size(), shares); }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The right and top edges are outside.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Top();
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    [[nodiscard]] Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
