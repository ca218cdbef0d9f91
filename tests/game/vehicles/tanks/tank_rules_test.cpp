/*
 * Checks the tank's driving, braking, aiming and engine sound rules as pure functions. Inputs that
 * a row leaves out take the defaults of TrackInput, which describe a grounded wheel that may
 * drive.
 */
#include "game/vehicles/tanks/tank_rules.h"

#include <gtest/gtest.h>

namespace game::tank {
namespace {

constexpr float kTorque = 250;

TEST(TankRules, SteeringAloneDrivesTheTracksApart) {
    const TrackInput left{.Steer = 1, .Side = 1}, right{.Steer = 1, .Side = -1};
    // Steer times Side gives each track its sign: 250 * 0.8 = 200 on one and -200 on the other.
    // With Motor added the sum is capped at 1, and on the inner track the two cancel out.
    EXPECT_FLOAT_EQ(TrackTorque(left, kTorque, 0.8f), 200);
    EXPECT_FLOAT_EQ(TrackTorque(right, kTorque, 0.8f), -200);
    EXPECT_FLOAT_EQ(TrackTorque({.Motor = 1, .Steer = 1, .Side = 1}, kTorque, 1), kTorque) << "never past full";
    EXPECT_FLOAT_EQ(TrackTorque({.Motor = 1, .Steer = 1, .Side = -1}, kTorque, 1), 0);
}

TEST(TankRules, NoTorqueForAWheelInTheAirOrSpinningTooFastAndReverseOnlyWhenSlow) {
    const struct {
        TrackInput Input;
        float Torque;
    } cases[] = {
        {{.Motor = 1, .Grounded = false}, 0},
        {{.Motor = 1, .Rpm = kMaxWheelRpm}, 0},
        {{.Motor = 1, .Rpm = -kMaxWheelRpm + 1}, kTorque},
        {{.Motor = -1, .Reversing = true, .Speed = 29}, -kTorque},
        {{.Motor = -1, .Reversing = true, .Speed = kSlowestReverse}, 0},
        {{.Motor = -0.5f, .Reversing = true, .Grounded = false}, -kTorque / 2},
    };
    for (const auto& [input, torque] : cases) EXPECT_FLOAT_EQ(TrackTorque(input, kTorque, 1), torque) << input.Motor;
}

TEST(TankRules, BrakesCreepToAHaltOrHoldAgainstForwardMotion) {
    // With no input at low speed a fifth of the brake, 50 of 250, brings the tank to rest. Pulling
    // back brakes by the stick's share, 0.5 * 250 = 125, but only once the fourth argument exceeds
    // 50.
    EXPECT_FLOAT_EQ(BrakeTorque(0, 0, 10, 0, 250), 50);
    EXPECT_FLOAT_EQ(BrakeTorque(0, 0.5f, 10, 0, 250), 0) << "not while it turns";
    EXPECT_FLOAT_EQ(BrakeTorque(0, 0, 25, 0, 250), 0);
    EXPECT_FLOAT_EQ(BrakeTorque(-0.5f, 0, 40, 51, 250), 125);
    EXPECT_FLOAT_EQ(BrakeTorque(-0.5f, 0, 40, 50, 250), 0);
    EXPECT_FLOAT_EQ(BrakeTorque(1, 0, 40, 300, 250), 0);
}

TEST(TankRules, TheBarrelStaysWithinTenDownAndTwentyFiveUp) {
    const struct {
        float Pitch, Kept;
    } cases[] = {{5, 5}, {30, 10}, {179, 10}, {350, -10}, {300, -25}, {181, -25}, {0, 0}, {180, 180}};
    for (const auto& [pitch, kept] : cases) EXPECT_FLOAT_EQ(ClampBarrelPitch(pitch, 10, 25), kept) << pitch;
}

TEST(TankRules, TheTowerTurnsAtItsRate) {
    // One step turns 100 * 0.02 = 2 degrees, which is 0.02 of the 100 still to go but more than
    // all of a single degree, so that one is capped at 1.
    EXPECT_FLOAT_EQ(TurnFraction(100, 0.02f, 100), 0.02f);
    EXPECT_FLOAT_EQ(TurnFraction(1, 0.02f, 100), 1);
    EXPECT_FLOAT_EQ(TurnFraction(0, 0.02f, 100), 1) << "already there";
}

TEST(TankRules, TheEngineNoteAndLoudnessFollowTheLoad) {
    // The sum comes to about 0.643: a base of 0.4, 0.033 from the engine speed and 0.21 from the
    // idle load.
    EXPECT_FLOAT_EQ(EnginePitchTarget(1000, 1000, 5000, 0, 0),
                    0.4f + 0.6f * (1000 - 1000 / 1.5f) / 6000 + 0.6f * 0.35f);
    EXPECT_FLOAT_EQ(EnginePitchTarget(5000, 1000, 5000, 1, 0), 1);
    EXPECT_FLOAT_EQ(EngineVolumeTarget(0.5f, 0, 0), 0.5f * 0.35f);
    EXPECT_FLOAT_EQ(EngineVolumeTarget(1, 1, 1), 0.85f);
}

}  // namespace
}  // namespace game::tank
