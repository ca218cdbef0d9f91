/*
 * Checks the riding rules of motorcycles and bicycles as pure functions of numbers: when the rider
 * falls, how fast the steering moves, how far the bike leans, and how pedal and speed become brake
 * and reverse torque. No test keeps state, so each row or line stands alone.
 */
#include "game/vehicles/bikes/two_wheeler_rules.h"

#include <gtest/gtest.h>

namespace game::two_wheeler {
namespace {

// The sign of the impact does not matter, and a rider with no wheel on the ground is thrown even
// at impact 0. The rows sit just either side of each threshold.
TEST(TwoWheelerRules, AHardBlowOrBothWheelsInTheAirThrowTheRider) {
    const struct {
        float Impact, DropSpeed;
        bool Grounded, Throws;
    } cases[] = {
        {15, kMotorcycleDropSpeed, true, true},     {-15, kMotorcycleDropSpeed, true, true},
        {14.9f, kMotorcycleDropSpeed, true, false}, {14.9f, kMotorcycleDropSpeed, false, true},
        {14.8f, kBicycleDropSpeed, true, true},     {14.7f, kBicycleDropSpeed, true, false},
        {0, kBicycleDropSpeed, false, true},
    };
    for (const auto& [impact, dropSpeed, grounded, throws] : cases) {
        EXPECT_EQ(ThrowsRider(impact, dropSpeed, grounded), throws) << impact << " at " << dropSpeed;
    }
}

TEST(TwoWheelerRules, SteeringComesBackFiveTimesFasterAndSlowsAtSpeed) {
    // In a step of 0.02 the stick is followed at 4 a second, giving 0.08, and at 20 a second on
    // the way back, giving 0.4. Full speed takes a quarter off: 0.08 becomes 0.06.
    EXPECT_FLOAT_EQ(SteerFraction(0.02f, 0, 100, false), 0.08f);
    EXPECT_FLOAT_EQ(SteerFraction(0.02f, 0, 100, true), 0.4f);
    EXPECT_FLOAT_EQ(SteerFraction(0.02f, 100, 100, false), 0.06f);
    EXPECT_FLOAT_EQ(SteerFraction(0.02f, -100, 100, false), 0.06f) << "backwards as forwards";
    EXPECT_FLOAT_EQ(SteerFraction(1, 0, 100, true), 1) << "never past the stick";
    EXPECT_FLOAT_EQ(SteerFraction(0.02f, 50, 0, false), 0.08f) << "a top speed of 0 takes nothing away";
}

TEST(TwoWheelerRules, TheLeanGrowsWithSpeedUntilTheFirstGearIsPassed) {
    // Below the first gear's 30 the lean is the share of top speed: 30 * 20 / 100 = 6, against the
    // steering's sign. Past 30 the full angle applies, so half steering at 40 gives 15.
    EXPECT_FLOAT_EQ(LeanTarget(30, 1, 20, 100, 30), -6);
    EXPECT_FLOAT_EQ(LeanTarget(30, -0.5f, 40, 100, 30), 15);
    EXPECT_FLOAT_EQ(LeanTarget(30, 1, 0, 100, 30), 0) << "it stands up at rest";
    EXPECT_FLOAT_EQ(LeanTarget(30, 0, 90, 100, 30), 0);
    EXPECT_FLOAT_EQ(LeanTarget(30, 1, 10, 0, 30), 0);
}

TEST(TwoWheelerRules, BrakesByPedal) {
    const struct {
        float Pedal;
        bool Reversing;
        Brakes Expected;
    } cases[] = {
        {0, false, {100, 100, false}},     {0.05f, false, {100, 100, false}}, {-1, false, {500, 2500, true}},
        {-0.5f, false, {250, 1250, true}}, {-1, true, {0, 0, false}},         {1, false, {0, 0, false}},
    };
    for (const auto& [pedal, reversing, expected] : cases) {
        const Brakes brakes = BrakesFor(pedal, reversing, 2500);
        EXPECT_FLOAT_EQ(brakes.Front, expected.Front) << pedal;
        EXPECT_FLOAT_EQ(brakes.Rear, expected.Rear) << pedal;
        EXPECT_EQ(brakes.Braking, expected.Braking) << pedal;
    }
}

TEST(TwoWheelerRules, ReversingPullsOnlyBelowTenKilometresAnHour) {
    EXPECT_FLOAT_EQ(ReverseTorque(-1, 1500, 0.25f, -9.9f), -375);
    EXPECT_FLOAT_EQ(ReverseTorque(-1, 1500, 0.2f, 5), -300);
    EXPECT_FLOAT_EQ(ReverseTorque(-1, 1500, 0.25f, -10), 0);
}

}  // namespace
}  // namespace game::two_wheeler
