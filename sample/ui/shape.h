#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"

namespace sample {

/// A flat figure, given as the distance to its edge (negative inside). Figures are drawn on a square of 100 units
/// with y up, and combine with `|` (both), `&` (overlap) and `-` (cut out).
class Shape {
public:
    using Point = engine::Vec2;

    static Shape Disc(Point centre, float radius);
    static Shape Ring(Point centre, float radius, float width);
    /// Part of a ring, counter-clockwise from the x axis, in degrees.
    static Shape Arc(Point centre, float radius, float from, float to, float width);
    static Shape Box(Point low, Point high, float cornerRadius = 0);
    /// A line through the points, with round ends and joints.
    static Shape Stroke(std::vector<Point> points, float width);
    static Shape Polygon(std::vector<Point> corners);
    static Shape Star(Point centre, int points, float outerRadius, float innerRadius);

    float Distance(Point point) const { return distance_(point); }

    Shape Grown(float amount) const;
    Shape Outline(float width) const;
    Shape Moved(Point by) const;
    /// Counter-clockwise about the middle of the square.
    Shape Turned(float degrees) const;
    Shape Scaled(float factor) const;
    /// With its mirror image across the upright middle line.
    Shape Mirrored() const;
    /// Copies spread evenly round the middle of the square.
    Shape Around(int copies) const;

    friend Shape operator|(Shape a, Shape b);
    friend Shape operator&(Shape a, Shape b);
    friend Shape operator-(Shape a, Shape b);

private:
    explicit Shape(std::function<float(Point)> distance) : distance_(std::move(distance)) {}

    std::function<float(Point)> distance_;
};

}  // namespace sample
