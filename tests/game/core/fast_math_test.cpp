/*
 * Checks where a line from inside a rectangle meets its edge, and that parallel segments do not
 * cross.
 */
#include "game/core/maths/fast_math.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Vec3;

TEST(FastMathTest, FindsWhereALineLeavesARectangle) {
    const engine::Rect view{0.1f, 0.1f, 0.8f, 0.8f};
    const Vec3 centre{0.5f, 0.5f};
    EXPECT_EQ(FastMath::LineIntersectionRect(centre, {2, 0.5f}, view), (Vec3{0.9f, 0.5f}));
    // The edge at y 0.1 is reached after 0.4 of the way, where x is 0.5 - 0.4 * 0.25 = 0.4.
    EXPECT_EQ(FastMath::LineIntersectionRect(centre, {0.25f, -0.5f}, view), (Vec3{0.4f, 0.1f}));
    // Ends inside, so the result is the zero vector.
    EXPECT_EQ(FastMath::LineIntersectionRect(centre, {0.6f, 0.6f}, view), Vec3{});
    EXPECT_FALSE(FastMath::Intersects({0, 0}, {2, 0}, {1, 0}, {3, 0})) << "parallel segments never cross";
}

}  // namespace
}  // namespace game
