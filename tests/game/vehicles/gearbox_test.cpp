/*
 * Drives a gearbox with fixed 0.02 second steps and checks its gear and its pull.
 */
#include "game/vehicles/cars/gearbox.h"

#include <gtest/gtest.h>

namespace game {
namespace {

void Hold(Gearbox& gearbox, float throttle, float speed, float seconds) {
    for (int step = 0; step < seconds * 50; ++step) gearbox.ShiftGears(throttle, speed, 0.02f);
}

TEST(Gearbox, ShiftsOneGearAtATimeWithSomeSlack) {
    Gearbox gearbox(100);
    const struct {
        float Throttle, Speed, Seconds;
        int Gear;
    } drive[] = {
        {1, 13.9f, 2, 0}, {0.19f, 50, 2, 0}, {1, 100, 1, 1}, {1, 100, 1, 2},
        {1, 300, 10, 6},  {1, 64, 3, 6},     {1, 62, 3, 5},  {-1, -5, 2, 0},
    };
    for (const auto& [throttle, speed, seconds, gear] : drive) {
        Hold(gearbox, throttle, speed, seconds);
        EXPECT_EQ(gearbox.CurrentGear(), gear) << speed;
    }
}

TEST(Gearbox, AnUpShiftHalvesThePullForAWhile) {
    Gearbox gearbox(100);
    Hold(gearbox, 1, 15, 1);
    EXPECT_NEAR(gearbox.GearEffect(), 0.5f, 0.01f);
    // The pull needs time to recover from the shift.
    Hold(gearbox, 1, 5, 8);
    EXPECT_GT(gearbox.GearEffect(), 0.95f);
}

}  // namespace
}  // namespace game
