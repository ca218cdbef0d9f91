#include "engine/math/scalar.h"

#include <climits>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Scalar, RoundsHalvesToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {1e20, INT_MAX}, {-kInfinity, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(ToInt<int64_t>(1e30), INT64_MAX);
}

TEST(Scalar, AnglesGoTheShortWayRound) {
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, -370), -20);
}

TEST(Scalar, SmoothDampArrivesWithoutOvershootAndHoldsStillWhilePaused) {
    float value = 0;
    float velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float next = SmoothDamp(value, 10, velocity, 0.2f, 1 / 60.0f);
        ASSERT_GE(next, value);
        ASSERT_LE(next, 10);
        value = next;
    }
    EXPECT_NEAR(value, 10, 1e-3f);
    EXPECT_EQ(SmoothDamp(3, 10, velocity, 0, 0), 3);
    EXPECT_FLOAT_EQ(SmoothDamp(3, 10, velocity, 0, 0.02f), 10);
}

}  // namespace
}  // namespace engine
