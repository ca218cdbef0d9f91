/*
 * Checks the firing decision of an automatic gun from two vectors alone: the way to the target and
 * the way the barrel points.
 */
#include "game/vehicles/tanks/auto_pilot_gun_controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(AutoPilotGunController, FiresOnlyAtATargetWithinRangeAndNearTheBarrel) {
    const Vec3 ahead = Vec3::Forward();
    // Turns a point straight ahead about the vertical axis, so a row reads as distance and
    // bearing.
    const auto at = [](float metres, float degrees) { return Quat::Euler(0, degrees, 0) * Vec3{0, 0, metres}; };
    const struct {
        Vec3 ToTarget;
        Vec3 Barrel;
        bool Fires;
    } cases[] = {
        {at(10, 0), ahead, true},   {at(14.9f, 0), ahead, true}, {at(15, 0), ahead, false},
        {at(10, 34), ahead, true},  {at(10, -34), ahead, true},  {at(10, 36), ahead, false},
        {at(5, 180), ahead, false}, {{}, ahead, true},  // on the muzzle
        {at(10, 90), {}, true},                         // a barrel without a direction is taken as aimed
    };
    for (const auto& [toTarget, barrel, fires] : cases) {
        EXPECT_EQ(AutoPilotGunController::InSights(toTarget, barrel), fires) << toTarget.x << " " << toTarget.z;
    }
}

}  // namespace
}  // namespace game
