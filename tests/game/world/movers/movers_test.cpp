/*
 * Checks components and helpers that move, turn or switch off objects. Each test sets up plain
 * objects in code, lets game time run where the mover needs it, and compares positions and
 * directions with values worked out by hand. Tolerances allow for movement that is added up frame
 * by frame.
 */
#include "engine/render/environment.h"
#include "game/world/movers/real_fixed_joint.h"
#include "game/world/movers/skybox_rotate.h"
#include "game/world/movers/transform_mover.h"
#include "game/world/movers/transform_utils.h"
#include "game/world/movers/turn_off_in_10sec.h"
#include "tests/support/engine_test.h"

namespace test {
namespace {

using namespace game;
using engine::Vec3;

class MoversTest : public EngineTest {};

TEST_F(MoversTest, AMoverGoesAndTurnsInItsTargetsOwnAxes) {
    struct Case {
        Vec3 Speed, Rotation;
        Vec3 Place;    ///< after one second
        Vec3 Forward;  ///< likewise
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 90, 0}, {0, 0, 0}, {1, 0, 0}},
        {{0, 0, 2}, {0, 0, 0}, {2, 0, 0}, {1, 0, 0}},  // its forward is east to begin with
        {{0, 0, 0}, {0, 0, 0.000001f}, {0, 0, 0}, {0, 0, 1}},
    };
    for (const auto& [speed, rotation, place, forward] : cases) {
        // The case that moves starts turned by 90 degrees, so its own z points along world x, and
        // a speed of 2 along z ends at x 2. Moving in world axes would end at z 2 instead.
        const bool startsEast = speed != Vec3{};
        Object& box = Object::Create("Box");
        if (startsEast) box.SetRotation(Quat::Euler(0, 90, 0));
        auto& mover = Make<TransformMover>();
        mover.Target = box;
        mover.Speed = speed;
        mover.Rotation = rotation;
        RunSeconds(1);
        EXPECT_LT(Distance(box.Position(), place), 0.05f) << rotation.y;
        EXPECT_LT(Distance(box.Forward(), forward), 0.02f) << rotation.y;
        mover.Host().Destroy();
        box.Destroy();
    }
}

// The delay is 5 seconds, whatever the type's name says. The second round shows that switching the
// object on again starts the full delay anew.
TEST_F(MoversTest, TheSelfSwitchingObjectGoesOffFiveSecondsAfterEachStart) {
    auto& timer = Make<TurnOffIn10sec>();
    for (int round = 0; round < 2; ++round) {
        timer.Host().SetActive(true);
        RunSeconds(4.9f);
        EXPECT_TRUE(timer.Host().IsActive()) << round;
        RunSeconds(0.2f);
        EXPECT_FALSE(timer.Host().IsActive()) << round;
    }
}

TEST_F(MoversTest, CopyingAPosePairsChildrenByIndexOrElseByName) {
    Object& model = Object::Create("Model");
    model.CreateChild("Arm", {1, 2, 3}).CreateChild("Hand", {0, 0, 1});
    model.CreateChild("Leg", {4, 0, 0});
    model.CreateChild("Tail", {9, 9, 9});
    model.SetLocalScale({2, 2, 2});

    // The copy lists Leg before Arm, so pairing by index alone would swap their positions. Odd
    // shares its index with Tail but not its name, finds no partner and keeps its place. Hand
    // shows that the copy goes down into grandchildren.
    Object& copy = Object::Create("Copy");
    Object& leg = copy.CreateChild("Leg");
    Object& arm = copy.CreateChild("Arm");
    Object& hand = arm.CreateChild("Hand");
    Object& odd = copy.CreateChild("Odd");
    Utils::CopyTransforms(model, copy);
    EXPECT_EQ(copy.LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(arm.LocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(hand.LocalPosition(), (Vec3{0, 0, 1}));
    EXPECT_EQ(leg.LocalPosition(), (Vec3{4, 0, 0}));
    EXPECT_EQ(odd.LocalPosition(), Vec3{});
}

TEST_F(MoversTest, AnArmReachesStraightForATargetBeyondItsLength) {
    Object& root = Object::Create("Base");
    Object& upper = Object::Create("UpperArm");
    Object& forearm = upper.CreateChild("Forearm", {0, 0, 1});
    Object& hand = forearm.CreateChild("Hand", {0, 0, 1});
    Object& target = Object::Create("Target");
    // The target is 7 away, as 36 + 9 + 4 = 49, while the two segments of 1 reach only 2, so the
    // arm has to stretch out straight.
    target.SetPosition({6, 3, 2});
    // Kept off until the joint has all its references, so that it does not wake with empty ones.
    upper.SetActive(false);
    auto& arm = upper.Add<RealFixedJoint>();
    arm.Forearm = forearm;
    arm.Hand = hand;
    arm.Target = target;
    arm.RooTransform = root;
    arm.OfsetRotation = arm.ForearmOfsetRotation = arm.HandOfsetRotation = {};
    arm.Transition = 1;
    upper.SetActive(true);
    RunFrames(2);

    // The upper arm stands at the origin, so the target's position is also the direction to it.
    const Vec3 toTarget = target.Position().Normalized();
    EXPECT_GT(Dot((forearm.Position() - upper.Position()).Normalized(), toTarget), 0.99f);
    EXPECT_GT(Dot((hand.Position() - forearm.Position()).Normalized(), toTarget), 0.9f);
    EXPECT_EQ(root.Rotation(), Quat{});
}

TEST_F(MoversTest, TheSkyTurnsWithTheGamesTime) {
    auto& environment = Make<engine::Environment>();
    Make<SkyboxRotate>();
    RunSeconds(2);
    EXPECT_NEAR(environment.SkyRotation, Time::Now() * SkyboxRotate::kDegreesPerSecond, 0.02f);
    // Without this the comparison above would also pass if the sky and the expected angle both
    // stayed at 0.
    EXPECT_GT(environment.SkyRotation, 0.6f);
}

}  // namespace
}  // namespace test
