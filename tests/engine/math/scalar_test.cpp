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

}  // namespace
}  // namespace engine
