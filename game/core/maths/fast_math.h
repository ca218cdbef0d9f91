// The flat geometry that pins marks to the edge of the view. Only x and y take part in the tests.
#pragma once

#include <optional>

#include "engine/math/geometry.h"

namespace game::FastMath {

/// Where the segment a1-a2 crosses b1-b2, ends included. Parallel segments never cross.
std::optional<engine::Vec3> Intersects(engine::Vec3 a1, engine::Vec3 a2, engine::Vec3 b1, engine::Vec3 b2);

/// Where a segment crosses the rectangle's edge, trying right, left, top and bottom in turn; zero when it does not.
engine::Vec3 LineIntersectionRect(engine::Vec3 start, engine::Vec3 end, engine::Rect rect);

/// Edges included.
bool PointInRect(engine::Vec3 viewportPos, engine::Rect rect);

inline engine::Vec3 SetVectorLength(engine::Vec3 vector, float size) {
    return vector.Normalized() * size;
}

}  // namespace game::FastMath
