/*
 * Checks which trigger notices arrive, how often and in what order, as volumes are switched,
 * moved, scaled and resized. Changes are made between steps and take effect in the next one, where
 * components on the objects count or list the notices. Exact numbers of steps therefore matter,
 * since an overlap that lasts gives a further notice in each step.
 */
#include "engine/base/workers.h"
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
    // Switched off, yet expected below to count the same notices as the other two.
    onBody.SetEnabled(false);
    Probe& target = Block({0, 0, 3}, Vec3::One()).Host().Add<Probe>();
    RunSeconds(1);
    ASSERT_TRUE(fighter.IsSleeping());

    // The fist now reaches 2.2 + 0.5 = 2.7, into the target that begins at 2.5. The fighter is
    // asleep, and the overlap must be noticed all the same.
    hand.SetLocalPosition({0, 0, 2.2f});
    for (int blow = 1; blow <= 3; ++blow) {
        fist.SetEnabled(true);
        // The first step gives the enter and the other two a stay each, hence 2 * blow. Switching
        // the fist off afterwards gives no exit; only moving it away while it is on does, as the
        // end of the test shows.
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
            // Both balls overlap the zone in the same step, so the second notice is already due
            // when the first one switches the object off. It must be dropped.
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
    // The zone's half width grows from 0.5 to 3, past the ball's near side at 2.5.
    zone.Host().SetLocalScale({6, 1, 1});
    RunSteps(1);
    EXPECT_EQ(probe.Entered, 1);
    zone.SetSize({});
    RunSteps(1);
    EXPECT_EQ(probe.Left, 1);
}

// Volumes that arrive in the same step find one another as each seeks its pairs. Each pair must be made once, and in
// the same order at any number of threads, which is the order of the notices.
TEST_F(TriggerTest, ARowThatArrivesAtOnceMeetsEachNeighbourOnceInTheSameOrderAtAnyThreads) {
    struct Arrivals : Component {
        std::vector<std::string> Names;
        void OnTriggerEnter(Collider& other) override { Names.push_back(other.Host().Name()); }
    };
    constexpr int kCount = 30;
    constexpr float kSpacing = 0.8f;  // so that each ball overlaps its neighbours alone
    std::vector<std::vector<std::string>> seen;
    for (const size_t threads : {1, 4}) {
        // The first round's objects stay in the scene, so the second round is set 20 m away, clear
        // of a zone 4 m deep.
        const float z = 20.0f * static_cast<float>(seen.size());
        BoxCollider& zone = Block({0, 0, z}, {100, 4, 4});
        zone.SetTrigger(true);
        const Arrivals& inZone = zone.Host().Add<Arrivals>();
        std::vector<Ref<Body>> balls;
        std::vector<const Probe*> probes;
        for (int i = 0; i < kCount; ++i) {
            // 7 and 30 share no factor, so every ball gets a different name, and the names do not
            // run in the order of the row.
            Body& ball = Make<Body>(fmt::format("Ball{}", (i * 7) % kCount));
            ball.SetUsesGravity(false);
            ball.Host().Add<SphereCollider>().SetTrigger(true);
            // Parked apart and above the zone for one step, so that nothing overlaps until all are
            // moved into the row together.
            ball.Host().SetPosition({10.0f * i, 50, z});
            probes.push_back(&ball.Host().Add<Probe>());
            balls.push_back(ball);
        }
        RunSteps(1);
        for (int i = 0; i < kCount; ++i) balls[i]->Host().SetPosition({kSpacing * i - 10, 0, z});
        Workers::SetThreads(threads);
        RunSteps(1);
        Workers::SetThreads(0);

        EXPECT_EQ(Count(inZone.Names), kCount) << threads << " threads";
        for (int i = 0; i < kCount; ++i) {
            // A ball enters the zone and its neighbours: 2 notices at either end of the row, 3 in
            // between. The next ball but one is 1.6 m away, more than the diameter of 1.
            const int neighbours = (i > 0 ? 1 : 0) + (i < kCount - 1 ? 1 : 0);
            EXPECT_EQ(probes[i]->Entered, 1 + neighbours) << "ball " << i << ", " << threads << " threads";
        }
        seen.push_back(inZone.Names);
    }
    EXPECT_EQ(seen.front(), seen.back());
}

}  // namespace
}  // namespace test
