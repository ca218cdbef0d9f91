/*
 * Checks the flight formulas as plain static functions, with no aircraft or physics world.
 */
#include <gtest/gtest.h>

#include "game/vehicles/aircraft/aircraft_controller.h"

namespace game {
namespace {

TEST(AircraftRules, ThePullFadesToNothingAtTopSpeed) {
    EXPECT_FLOAT_EQ(AircraftController::EngineAcceleration(6, 1, 50, 0), 6);
    // Half throttle at half the top speed leaves a quarter of the pull: 6 * 0.5 * (1 - 25 / 50) =
    // 1.5.
    EXPECT_FLOAT_EQ(AircraftController::EngineAcceleration(6, 0.5f, 50, 25), 1.5f);
    EXPECT_FLOAT_EQ(AircraftController::EngineAcceleration(6, 1, 50, 50), 0);
    EXPECT_LT(AircraftController::EngineAcceleration(6, 1, 50, 60), 0) << "above it, it is held back";
    EXPECT_FLOAT_EQ(AircraftController::EngineAcceleration(6, 1, 0, 10), 0) << "a top speed of 0 pulls nothing";
}

TEST(AircraftRules, LiftMatchesGravityFromTakeOffSpeed) {
    // Lift is a third of the speed, capped at 9.8, which is reached at 29.4.
    EXPECT_FLOAT_EQ(AircraftController::Lift(15), 5);
    EXPECT_FLOAT_EQ(AircraftController::Lift(29.4f), 9.8f);
    EXPECT_FLOAT_EQ(AircraftController::Lift(80), 9.8f);
}

TEST(AircraftRules, TheNoseTurnsIntoItsFlightOnlyAboveFiveMetresASecond) {
    EXPECT_FLOAT_EQ(AircraftController::TurnIntoFlight(4.9f), 0);
    // The fraction grows from 5 to 55: at 30 it is (30 - 5) / 50 = 0.5, and beyond 55 it stays at
    // 1.
    EXPECT_FLOAT_EQ(AircraftController::TurnIntoFlight(30), 0.5f);
    EXPECT_FLOAT_EQ(AircraftController::TurnIntoFlight(55), 1);
    EXPECT_FLOAT_EQ(AircraftController::TurnIntoFlight(90), 1);
}

}  // namespace
}  // namespace game
