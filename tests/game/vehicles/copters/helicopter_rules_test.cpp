/*
 * Checks the helicopter's lift and gun limits as static functions, feeding the returned force back
 * in as the next step's input where a climb is simulated.
 */
#include <gtest/gtest.h>

#include "game/vehicles/copters/helicopter_controller.h"
#include "game/vehicles/copters/helicopter_gun_controller.h"

namespace game {
namespace {

constexpr float kStep = 0.02f;
// Built from the tuning's own defaults, so the numbers expected below change whenever those
// defaults do.
constexpr HelicopterController::VerticalTuning kTuning;

TEST(HelicopterRules, TheLiftGrowsByAStepUpToItsLimitAndBrakesWhenReversed) {
    float force = 0;
    force = HelicopterController::VerticalControl(force, 1, 10, kStep, kTuning);
    EXPECT_FLOAT_EQ(force, 0.2f);
    // Each step adds 0.2, so 20 is reached after about 100 steps; the rest prove that it holds
    // there.
    for (int step = 0; step < 200; ++step) force = HelicopterController::VerticalControl(force, 1, 10, kStep, kTuning);
    EXPECT_FLOAT_EQ(force, 20) << "never past the limit";
    // Braking takes 6 * 0.02 = 12% of the lift in one step, so 20 becomes 17.6. Without input only
    // 2% fades, and 10 becomes 9.8.
    EXPECT_FLOAT_EQ(HelicopterController::VerticalControl(20, -1, 10, kStep, kTuning), 20 * (1 - 6 * kStep))
        << "pushing down while climbing first brakes";
    EXPECT_FLOAT_EQ(HelicopterController::VerticalControl(10, 0, 10, kStep, kTuning), 10 * (1 - kStep));
    EXPECT_FLOAT_EQ(HelicopterController::VerticalControl(0.04f, -1, 10, kStep, kTuning), 0.04f - 0.2f)
        << "a lift that rounds to nothing turns at once";
}

TEST(HelicopterRules, AtItsCeilingItIsPushedDownWhateverTheInput) {
    for (const float input : {-1.0f, 0.0f, 1.0f}) {
        EXPECT_FLOAT_EQ(
            HelicopterController::VerticalControl(5, input, HelicopterController::MaximumHelicopterY, kStep, kTuning),
            -20);
    }
}

TEST(HelicopterRules, ShotsNeverGoBackward) {
    const Vec3 limited = HelicopterGunController::LimitDirection({100, -100, -3}, 45, 70);
    // The z of -3 comes back as 3, so a shot aimed behind is mirrored to the front while x and y
    // are clamped.
    EXPECT_EQ(limited, (Vec3{45, -70, 3}));
    EXPECT_EQ(HelicopterGunController::LimitDirection({0.5f, 0.2f, 0.8f}, 10, 70), (Vec3{0.5f, 0.2f, 0.8f}))
        << "the limits bound the direction's components, as written";
}

}  // namespace
}  // namespace game
