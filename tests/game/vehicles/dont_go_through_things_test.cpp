/*
 * Shoots a fast ball through a thin trigger and then at a thin wall, checking that the trigger is
 * told once and the wall holds it.
 */
#include "game/vehicles/dont_go_through_things.h"

#include "tests/engine/physics/physics_test.h"

namespace test {
namespace {

using DontGoThroughThingsTest = PhysicsTest;

TEST_F(DontGoThroughThingsTest, AThinTriggerNoticesAndAThinWallStops) {
    BoxCollider& gate = Block({0, 0, 11}, {10, 10, 0.05f});
    gate.SetTrigger(true);
    const Probe& probe = gate.Host().Add<Probe>();
    Block({0, 3, 21}, {10, 4.5f, 0.05f});
    Body& flier = Ball({});
    flier.Host().Add<game::DontGoThroughThings>();
    // At 100 units a second the ball crosses a depth of 0.05 in half a millisecond.
    flier.SetVelocity({0, 0, 100});

    ASSERT_TRUE(RunUntil([&] { return flier.Velocity().Length() < 5.01f; }, 1));
    EXPECT_EQ(probe.Entered, 1);
    EXPECT_LT(flier.Host().Position().z, 21);
}

}  // namespace
}  // namespace test
