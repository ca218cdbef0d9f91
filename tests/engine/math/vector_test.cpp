/*
 * Steps SmoothDamp at 60 frames a second and checks each step, then the cases of no time.
 */
#include "engine/math/vector.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Vector, SmoothDampArrivesWithoutOvershootAndHoldsStillWhilePaused) {
    const Vec3 target{10, 0, -5};
    Vec3 value;
    Vec3 velocity;
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 next = SmoothDamp(value, target, velocity, 0.2f, 1 / 60.0f);
        ASSERT_LE(Distance(next, target), Distance(value, target)) << frame;
        // The rest of the way must still point along the target's direction; past the target the
        // product turns negative.
        ASSERT_GE(Dot(target - next, target), 0) << frame;
        value = next;
    }
    EXPECT_NEAR(Distance(value, target), 0, 1e-3f);
    const Vec3 start{3, 0, 0};
    EXPECT_EQ(SmoothDamp(start, target, velocity, 0, 0), start);
    EXPECT_NEAR(Distance(SmoothDamp(start, target, velocity, 0, 0.02f), target), 0, 1e-5f);
}

}  // namespace
}  // namespace engine
