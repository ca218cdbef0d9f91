#include "tests/engine/physics/physics_test.h"

namespace test {
namespace {

using TriggerTest = PhysicsTest;

TEST_F(TriggerTest, OneOnABoneEntersAfreshEachTimeItIsSwitchedOn) {
    Body& fighter = Ball({});
    Object& hand = fighter.Host().CreateChild("hand");
    auto& fist = hand.Add<SphereCollider>();
    fist.SetTrigger(true);
    Probe& onHand = hand.Add<Probe>();
    Probe& onBody = fighter.Host().Add<Probe>();
    onBody.SetEnabled(false);
    Probe& target = Block({0, 0, 3}, Vec3::One()).Host().Add<Probe>();
    RunSeconds(1);
    ASSERT_TRUE(fighter.IsSleeping());

    hand.SetLocalPosition({0, 0, 2.2f});
    for (int blow = 1; blow <= 3; ++blow) {
        fist.SetEnabled(true);
        RunSteps(3);
        fist.SetEnabled(false);
        RunSteps(1);
        for (const Probe* probe : {&onHand, &onBody, &target}) {
            EXPECT_EQ(probe->Entered, blow);
            EXPECT_EQ(probe->Stayed, 2 * blow);
            EXPECT_EQ(probe->Left, 0);
        }
    }
    fist.SetEnabled(true);
    RunSteps(1);
    hand.SetLocalPosition({0, 50, 0});
    RunSteps(2);
    EXPECT_EQ(target.Left, 1);
}

TEST_F(TriggerTest, AnObjectThatSwitchesItselfOffGetsNothingMore) {
    struct Coin : Component {
        int Takers = 0;
        void OnTriggerEnter(Collider&) override {
            ++Takers;
            Host().SetActive(false);
        }
    };
    BoxCollider& zone = Block({}, {4, 4, 4});
    zone.SetTrigger(true);
    const Coin& coin = zone.Host().Add<Coin>();
    Ball({-1, 0, 0});
    Ball({1, 0, 0});
    RunSteps(2);
    EXPECT_EQ(coin.Takers, 1);
}

TEST_F(TriggerTest, ItFollowsScaleAndShrinksToNothing) {
    BoxCollider& zone = Block({}, Vec3::One());
    zone.SetTrigger(true);
    Probe& probe = Ball({3, 0, 0}).Host().Add<Probe>();
    RunSteps(1);
    zone.Host().SetLocalScale({6, 1, 1});
    RunSteps(1);
    EXPECT_EQ(probe.Entered, 1);
    zone.SetSize({});
    RunSteps(1);
    EXPECT_EQ(probe.Left, 1);
}

}  // namespace
}  // namespace test
