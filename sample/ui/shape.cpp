/*
 * Represents each figure as a function from a point to its distance from the edge. The basic
 * makers capture their arguments by value in a lambda, and the operations wrap copies of earlier
 * figures in a further one, so a finished figure depends on no other object. Nothing is measured
 * until Distance is called, which then runs down the whole chain. Ring, Arc and Star have no
 * formula of their own but are built from the other makers.
 */
#include "sample/ui/shape.h"

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

using Point = Shape::Point;

constexpr Point kMiddle{50, 50};
constexpr float kDegreesPerArcSegment = 12;

Point Heading(float degrees) {
    const float radians = engine::ToRadians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

float SegmentDistance(Point point, Point from, Point to) {
    const Point along = to - from;
    const Point offset = point - from;
    // How far along the segment the nearest point lies, 0 at from and 1 at to. Clamping it makes
    // the ends round. The two ends must differ, since the squared length is the divisor.
    const float fraction = Dot(offset, along) / along.LengthSquared();
    return (offset - along * engine::Clamp01(fraction)).Length();
}

bool CrossesToTheRight(Point point, Point from, Point to) {
    // Counts an edge only when exactly one end is above the point, so a level edge is skipped
    // before the division by its zero height, and a corner shared by two edges is not counted
    // twice on the way past.
    return (from.y > point.y) != (to.y > point.y) &&
           point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
}

}  // namespace

Shape Shape::Disc(Point centre, float radius) {
    return Shape([=](Point point) { return (point - centre).Length() - radius; });
}

Shape Shape::Ring(Point centre, float radius, float width) {
    return Disc(centre, radius).Outline(width);
}

Shape Shape::Arc(Point centre, float radius, float from, float to, float width) {
    // For to at or above from there is at least one segment, and none spans more than 12 degrees:
    // 270 degrees give 1 + 22 = 23 segments.
    const int segments = 1 + static_cast<int>((to - from) / kDegreesPerArcSegment);
    std::vector<Point> points;
    for (int i = 0; i <= segments; ++i) points.push_back(centre + Heading(from + (to - from) * i / segments) * radius);
    return Stroke(std::move(points), width);
}

Shape Shape::Box(Point low, Point high, float cornerRadius) {
    return Shape([=](Point point) {
        const float x = std::max(low.x - point.x, point.x - high.x) + cornerRadius;
        const float y = std::max(low.y - point.y, point.y - high.y) + cornerRadius;
        // The first term measures outside the box and the second inside it. With no rounding, the
        // point (50, 90) in a box from 0 to 100 has x = -50 and y = -10, which gives -10.
        return Max(Point{x, y}, Point{}).Length() + std::min(std::max(x, y), 0.f) - cornerRadius;
    });
}

Shape Shape::Stroke(std::vector<Point> points, float width) {
    return Shape([points = std::move(points), width](Point point) {
        float nearest = engine::kMaxFloat;
        for (std::size_t i = 1; i < points.size(); ++i) {
            nearest = std::min(nearest, SegmentDistance(point, points[i - 1], points[i]));
        }
        return nearest - width / 2;
    });
}

Shape Shape::Polygon(std::vector<Point> corners) {
    return Shape([corners = std::move(corners)](Point point) {
        float nearest = engine::kMaxFloat;
        bool inside = false;
        // Starting from the last corner closes the outline. There must be at least one corner.
        Point previous = corners.back();
        for (const Point corner : corners) {
            nearest = std::min(nearest, SegmentDistance(point, previous, corner));
            inside ^= CrossesToTheRight(point, previous, corner);
            previous = corner;
        }
        return inside ? -nearest : nearest;
    });
}

Shape Shape::Star(Point centre, int points, float outerRadius, float innerRadius) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Starts upright and alternates the radii: five points put an outer corner at 90 degrees,
        // an inner one at 126 and an outer one at 162.
        corners.push_back(centre + Heading(90 + 180.f * i / points) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return Polygon(std::move(corners));
}

Shape Shape::Grown(float amount) const {
    return Shape([shape = *this, amount](Point point) { return shape.Distance(point) - amount; });
}

Shape Shape::Outline(float width) const {
    return Shape([shape = *this, width](Point point) { return std::abs(shape.Distance(point)) - width / 2; });
}

Shape Shape::Moved(Point by) const {
    return Shape([shape = *this, by](Point point) { return shape.Distance(point - by); });
}

Shape Shape::Turned(float degrees) const {
    return Shape([shape = *this, turn = Heading(degrees)](Point point) {
        const Point p = point - kMiddle;
        // Turns the point back instead of the figure forward. At 90 degrees the point (50, 60)
        // looks up (60, 50).
        return shape.Distance(kMiddle + Point{p.x * turn.x + p.y * turn.y, p.y * turn.x - p.x * turn.y});
    });
}

Shape Shape::Scaled(float factor) const {
    return Shape(
        [shape = *this, factor](Point point) { return shape.Distance(kMiddle + (point - kMiddle) / factor) * factor; });
}

Shape Shape::Mirrored() const {
    return *this | Shape([shape = *this](Point point) { return shape.Distance({2 * kMiddle.x - point.x, point.y}); });
}

Shape Shape::Around(int copies) const {
    Shape all = *this;
    for (int i = 1; i < copies; ++i) all = std::move(all) | Turned(360.f * i / copies);
    return all;
}

Shape operator|(Shape a, Shape b) {
    return Shape([a = std::move(a), b = std::move(b)](Point p) { return std::min(a.Distance(p), b.Distance(p)); });
}

Shape operator&(Shape a, Shape b) {
    return Shape([a = std::move(a), b = std::move(b)](Point p) { return std::max(a.Distance(p), b.Distance(p)); });
}

Shape operator-(Shape a, Shape b) {
    return Shape([a = std::move(a), b = std::move(b)](Point p) { return std::max(a.Distance(p), -b.Distance(p)); });
}

}  // namespace sample
