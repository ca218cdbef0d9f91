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

TEST(Scalar, AClampedSumStaysWithinItsLimitsWithoutOverflowing) {
    struct Case {
        int value, change, high, sum;
    };
    const Case cases[] = {{5, 7, 100, 12},
                          {90, 20, 100, 100},
                          {5, -7, 100, 0},
                          {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                          {INT_MIN, INT_MIN, INT_MAX, 0},
                          {2'000'000'000, 500'000'000, 2'100'000'000, 2'100'000'000}};
    for (const auto& [value, change, high, sum] : cases) {
        EXPECT_EQ(ClampedSum(value, change, 0, high), sum) << value << " + " << change;
    }
}

TEST(Scalar, AnglesGoTheShortWayRound) {
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, -370), -20);
}

// Each argument is one at which the C library's single-precision function answers differently on x86-64 and on
// 64-bit Arm, so the Arm build's tests fail if that function comes back. The arguments go through the table so that
// the compiler cannot work the results out itself.
TEST(Scalar, TrigonometryGivesTheSameBitsOnEveryProcessor) {
    const struct {
        const char* name;
        float (*function)(float);
        float argument, expected;
    } cases[] = {
        {"Atan2", [](float y) { return Atan2(y, -0x1.644e5p-2f); }, -0x1.8bfee8p+0f, -0x1.cac438p+0f},
        {"Asin", Asin, -0x1.de7478p-2f, -0x1.f1d5fap-2f},
        {"Acos", Acos, 0x1.24cf7cp-1f, 0x1.ec88dep-1f},
        {"Tan", Tan, 0x1.4d2bep-1f, 0x1.85cf9ep-1f},
        {"Tanh", Tanh, -0x1.8cde4p-4f, -0x1.8ba182p-4f},
    };
    for (const auto& [name, function, argument, expected] : cases) EXPECT_EQ(function(argument), expected) << name;
}

}  // namespace
}  // namespace engine
