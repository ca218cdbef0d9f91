/*
 * Checks the rope's drawn line through its flight, its hold on a moving target and its reeling in,
 * and separately the velocity that a rope's pull gives to a body. Both tests let simulated time
 * run and then compare positions or speeds.
 */
#include "game/player/rope/rope.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "game/actors/body/rope_drag_ability.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using RopeTest = test::EngineTest;

TEST_F(RopeTest, ItFliesOutCoiledThenFollowsItsTargetUntilItIsReeledIn) {
    auto& line = Make<engine::LineRenderer>();
    auto& rope = line.Host().Add<Rope>();
    rope.HookPlaceholder = Object::Create("Hand");
    Object& prey = Object::Create("Prey");
    prey.SetPosition({30, 0, 0});

    rope.ShootMovingTarget(prey, Vec3::Up(), 0.2f, 0.2f);
    RunSeconds(0.1f);
    // Half of the 0.2 second flight has passed, so progress is near 0.5. The line's second point
    // lies about 0.1 off the axis, which is the coil.
    EXPECT_NEAR(line.Overrides.GetFloat(engine::kLineProgress), 0.5, 0.1);
    EXPECT_NEAR(line.Points.at(1).XY().Length(), 0.1, 0.01);

    // The target moves after the flight is over. The straight line must end at its new place plus
    // the upward offset given to the shot, {0, 1, 12}.
    prey.SetPosition({0, 0, 12});
    RunSeconds(1);
    ASSERT_EQ(line.Points.size(), 2);
    EXPECT_LT(Distance(line.Host().PointToWorld(line.Points.back()), {0, 1, 12}), 1e-3f);

    rope.Decrease();
    RunSeconds(0.15f);
    EXPECT_FALSE(line.IsEnabled());
}

TEST_F(RopeTest, APullReplacesTheVelocityAndIsHardestFromFiftyMetres) {
    const auto& holder = Make<engine::Body>();
    // Each pair is a distance and the expected speed along z. The earlier {9, 9, 9} leaves no
    // trace, and the upward part is 10 at each distance. Gravity is off so that it does not eat
    // into that part.
    for (const auto& [distance, speed] : {std::pair{10.0f, -8.0f}, {50, -24}, {100, 1}}) {
        auto& body = Make<engine::Body>();
        body.SetUsesGravity(false);
        body.SetVelocity({9, 9, 9});
        holder.Host().SetPosition({});
        RopeDragAbility::Push(body, 1, 2, {}, {.Point = {0, 0, distance}}, holder);
        RunSeconds(0.05f);
        EXPECT_LT(Distance(body.Velocity(), {0, 10, speed}), 0.01f) << "from " << distance;
    }
}

}  // namespace
}  // namespace game
