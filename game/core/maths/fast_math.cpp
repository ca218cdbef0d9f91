/*
 * Finds where segments cross by solving for the share of the way along each, using 2D cross
 * products. LineIntersectionRect puts that test to the four edges of a rectangle.
 */
#include "game/core/maths/fast_math.h"

namespace game::FastMath {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

std::optional<Vec3> Intersects(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2) {
    const Vec2 a = (a2 - a1).XY();
    const Vec2 b = (b2 - b1).XY();
    const float cross = Cross(a, b);
    // A segment of no length gives 0 as well, and the divisions below need a cross that is not.
    if (cross == 0) return std::nullopt;

    const Vec2 between = (b1 - a1).XY();
    const float alongA = Cross(between, b) / cross;
    const float alongB = Cross(between, a) / cross;
    if (alongA < 0 || alongA > 1 || alongB < 0 || alongB > 1) return std::nullopt;
    // The z is blended along a1-a2 and owes nothing to the other segment.
    return LerpUnclamped(a1, a2, alongA);
}

Vec3 LineIntersectionRect(Vec3 start, Vec3 end, Rect rect) {
    const Vec3 bottomLeft{rect.x, rect.y}, bottomRight{rect.Right(), rect.y};
    const Vec3 topLeft{rect.x, rect.Top()}, topRight{rect.Right(), rect.Top()};
    const std::pair<Vec3, Vec3> edges[] = {
        {bottomRight, topRight}, {bottomLeft, topLeft}, {topLeft, topRight}, {bottomLeft, bottomRight}};
    // From (-1, 0.5) to (2, 0.5) across a unit rectangle at the origin, the right edge wins with x
    // = 1, though the left is met first.
    for (const auto& [from, to] : edges) {
        if (const auto crossing = Intersects(start, end, from, to)) return *crossing;
    }
    return {};
}

bool PointInRect(Vec3 viewportPos, Rect rect) {
    return viewportPos.x >= rect.x && viewportPos.x <= rect.Right() && viewportPos.y >= rect.y &&
           viewportPos.y <= rect.Top();
}

}  // namespace game::FastMath
