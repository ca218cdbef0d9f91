/*
 * Runs a boss through real engine frames and checks what its decisions, actions, weapons and shots
 * do to an idle player. A test prepares weapons and actions first, then wakes the boss and calls
 * Setup, and after that only lets time pass, so the order preparation, Wake, Setup, frames
 * matters. Damage comes back through the player's own counter, which the fixture exposes as a
 * reference and which tests reset between cases. Several tests skip the state graph and call a
 * decision, the shooting component or a shot directly, to check one part without the others.
 */
#include "engine/audio/sound_clip.h"
#include "game/bosses/ai/actions.h"
#include "game/bosses/ai/decisions.h"
#include "game/bosses/weapons/boss_weapon.h"
#include "game/bosses/weapons/shot_weapon.h"
#include "tests/game/bosses/boss_rig.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::AnimationClip;

constexpr float kActionMoment = 0.4f;  ///< seconds into the action clip
constexpr float kActionEnd = 0.8f;

// Holds the player and a boss whose parts are built but left asleep, so that a test can still
// change weapons and actions before anything starts. The Ref members are shortcuts into boss_.
class BossTest : public test::EngineTest {
protected:
    BossTest() { player_.Show(); }

    /// An action clip with its two events.
    static AnimationClip& ActionClip() {
        // The two events split a one-second clip: 0.4 s until the blow lands, and another 0.4 s
        // until the boss may act again.
        auto& clip = Asset::Create<AnimationClip>();
        clip.Length = 1;
        clip.Events = {{.Time = kActionMoment, .Method = "Action"}, {.Time = kActionEnd, .Method = "EndAction"}};
        return clip;
    }

    /// A weapon that leaves a shot of that kind, set up by the caller, beside the boss.
    template <class Shot>
    Smash& AddWeapon(Shot& shot, bool withSound = true) {
        // The holder carries the weapon and is also the place its shots start from, so the shots
        // begin at the boss.
        Object& holder = manager_->Host().CreateChild("Weapon");
        auto& weapon = holder.Add<Smash>();
        weapon.weaponAnimationClip = ActionClip();
        if (withSound) weapon.weaponShotClip = Asset::Create<engine::SoundClip>();
        weapon.m_ShotPosition = holder;
        // The template has to stay off, or the prefab itself would act in the scene beside the
        // shots the weapon makes.
        shot.Host().SetActive(false);
        weapon.m_ShotPrefab = shot.Host();
        shooting_->weapons.push_back(weapon);
        return weapon;
    }

    // The object is switched off before the component is added, so that the caller can set fields
    // before the shot wakes. A test that uses the shot directly must activate it and then call
    // Init.
    template <class Shot>
    static Shot& MakeShot() {
        Object& object = Object::Create("Shot");
        object.SetActive(false);
        return object.Add<Shot>();
    }

    void StandPlayerAt(Vec3 position) { player_.body->Host().SetPosition(position); }
    void Wake() { manager_->Host().SetActive(true); }
    /// A graph of one state with those actions, and the boss set up to run it.
    State& RunGraph(std::vector<Ref<Action>> actions, std::vector<MissionPoint> wayPoints = {}) {
        State& state = *controller_->m_AiGragh->m_StartState;
        state.actions = std::move(actions);
        Wake();
        manager_->Setup(std::move(wayPoints));
        return state;
    }

    test::IdlePlayer player_;
    // Refers into player_, so it must be declared after it, and assigning 0 to it clears the
    // player's own count.
    float& taken_ = player_.taken;
    // Must stand before the references below, which are initialised from it in the order of
    // declaration.
    test::BossParts boss_{Object::Create("Boss")};
    Ref<engine::Animator> animator_ = boss_.animator;
    Ref<engine::NavAgent> agent_ = boss_.agent;
    Ref<BossAnimationController> animation_ = boss_.animation;
    Ref<BossHitEntity> hit_ = boss_.hit;
    Ref<BossShooting> shooting_ = boss_.shooting;
    Ref<StateController> controller_ = boss_.controller;
    Ref<BossManager> manager_ = boss_.manager;
};

/// Counts its calls, and holds or not as told.
struct Switch : Decision {
    // The answer Decide gives; the count in asked shows whether the search for an exit got as far
    // as this decision.
    bool holds = true;
    int asked = 0;

    bool Decide(StateController&) override {
        ++asked;
        return holds;
    }
};

// The first decision holds, but its exit "a" leads nowhere, so the search goes on to the second,
// whose exit "c" is connected. The third must not even be asked. The counts stay at 1 over two
// frames because the state entered has no transitions of its own.
TEST_F(BossTest, TheFirstTransitionWhoseExitIsSetIsTakenAndAnEmptyExitFallsThrough) {
    State& start = RunGraph({});
    auto& first = Asset::Create<State>();
    auto& second = Asset::Create<State>();
    auto& onlyFalse = Asset::Create<Switch>();
    auto& both = Asset::Create<Switch>();
    auto& never = Asset::Create<Switch>();
    start.transitions = {{.decision = onlyFalse, .truePortName = "a", .falsePortName = "b"},
                         {.decision = both, .truePortName = "c"},
                         {.decision = never, .truePortName = "d"}};
    start.Connect("b", second);  // the first decision holds, so its exit is the unconnected one
    start.Connect("c", first);
    start.Connect("d", second);

    RunFrames(2);
    EXPECT_EQ(controller_->currentState, Ref<State>(first));
    EXPECT_EQ(onlyFalse.asked, 1);
    EXPECT_EQ(both.asked, 1);
    EXPECT_EQ(never.asked, 0);

    // Removing a connection resolves the exits again.
    controller_->TransitionToState(start);
    // Now "c" leads nowhere as well, so the search passes the second decision and reaches "d", the
    // exit of the third.
    start.Disconnect("c");
    RunFrames(1);
    EXPECT_EQ(controller_->currentState, Ref<State>(second));
}

// The state leaves through its only exit back into itself once a second. If re-entering did not
// reset the clock, the decision would go on holding and the restarts would not lie a second apart.
TEST_F(BossTest, ALoopBackToTheSameStateRestartsItsClock) {
    State& start = RunGraph({});
    auto& timeOver = Asset::Create<TimeOverStateDesition>();
    timeOver.time = 1;
    start.transitions = {{.decision = timeOver, .truePortName = "again"}};
    start.Connect("again", start);

    std::vector<float> restarts;
    // The limit of ten seconds ends the loop if the clock never returns to zero; the size check
    // below then fails instead of the test hanging.
    while (restarts.size() < 3 && Time::Now() < 10) {
        RunFrames(1);
        if (controller_->stateTimeElapsed == 0) restarts.push_back(Time::Now());
    }
    ASSERT_EQ(restarts.size(), 3u);
    EXPECT_NEAR(restarts[2] - restarts[1], 1, 0.05f);
    EXPECT_NEAR(restarts[1] - restarts[0], 1, 0.05f);
}

// The damage adds up from 0 to 100 to 600, and a health status of 0.4 after 600 fits a full health
// of 1000. The low-health decision is therefore false at 0.9 and true at 0.4.
TEST_F(BossTest, HitsByAnAttackerAreRememberedForAMomentAndOthersNotAtAll) {
    RunGraph({});
    auto& onHit = Asset::Create<OnHitDecision>();
    auto& damaged = Asset::Create<FullHealthDecision>();
    auto& weak = Asset::Create<HealthLowerThanDecision>();
    EXPECT_FALSE(damaged.Decide(*controller_));

    // With no attacker the damage still counts, but there is no position to remember and the hit
    // decision stays false.
    hit_->OnHit(DamageType::Explosion, nullptr, 100, {}, {}, 0);
    EXPECT_FALSE(onHit.Decide(*controller_));
    EXPECT_EQ(hit_->m_ChaserPosition, Vec3{});
    EXPECT_TRUE(damaged.Decide(*controller_));
    EXPECT_FALSE(weak.Decide(*controller_));

    player_.body->Host().SetPosition({4, 0, 3});
    hit_->OnHit(DamageType::Bullet, player_.body, 500, {}, {}, 0);
    EXPECT_EQ(hit_->m_ChaserPosition, Vec3(4, 0, 3));
    EXPECT_TRUE(onHit.Decide(*controller_));
    EXPECT_TRUE(weak.Decide(*controller_));
    // Long enough for the memory of the hit to lapse, while the lost health stays lost.
    RunSeconds(0.35f);
    EXPECT_FALSE(onHit.Decide(*controller_));
    EXPECT_NEAR(manager_->GetHpStatus(), 0.4f, 1e-5f);
}

TEST_F(BossTest, PatrolWalksTheWayPointsInARingAndStandsWithoutAny) {
    agent_->StoppingDistance = 0.5f;  // off any mesh the way left is nothing, so each point counts as reached
    auto& patrol = Asset::Create<PatrolAction>();
    RunGraph({patrol}, {{{1, 0, 0}}, {{2, 0, 0}}, {{3, 0, 0}}});
    std::vector<int> visited;
    for (int frame = 0; frame < 4; ++frame) {
        // Read before the frame runs, so the first entry is the index the boss starts with and the
        // fourth shows the wrap from 2 back to 0.
        visited.push_back(controller_->nextWayPoint);
        RunFrames(1);
    }
    EXPECT_THAT(visited, testing::ElementsAre(0, 1, 2, 0));

    // After four frames the index stands at 1, so it is put back by hand. With no points there is
    // no next index to work out, and it must stay at 0.
    controller_->m_WayPoints.clear();
    controller_->nextWayPoint = 0;
    RunFrames(3);
    EXPECT_EQ(controller_->nextWayPoint, 0);
}

TEST_F(BossTest, AnAttackPlaysItsClipFiresAtTheActionMomentAndWaitsForTheEnd) {
    auto& smash = MakeShot<SmashShot>();
    Smash& weapon = AddWeapon(smash);
    // Without a reload the action clip alone limits the rate, which is what this test measures.
    weapon.reloadTime = 0;
    auto& attack = Asset::Create<AttackAction>();
    attack.rotateToTarget = false;
    StandPlayerAt({0, 0, 2});
    RunGraph({attack});

    RunFrames(1);
    EXPECT_FALSE(animation_->CanPlayAction());
    EXPECT_EQ(taken_, 0);
    RunSeconds(kActionMoment + 0.1f);
    EXPECT_EQ(taken_, 100);
    // Asked every frame, the next blow waits for the end of this action.
    RunSeconds(kActionEnd - kActionMoment - 0.2f);
    EXPECT_EQ(taken_, 100);
    RunSeconds(1.2f);
    EXPECT_EQ(taken_, 200);
}

// ActionHandler is called directly, so no clip holds the weapon back and only the reload can. Nine
// calls from 0 to 2 s would cost the player 900 if each of them fired.
TEST_F(BossTest, AWeaponFiresAtMostOncePerReloadAndNeverWithoutItsSound) {
    auto& smash = MakeShot<SmashShot>();
    Smash& weapon = AddWeapon(smash);
    auto& silent = MakeShot<SmashShot>();
    AddWeapon(silent, false);
    StandPlayerAt({0, 0, 2});
    Wake();
    manager_->Setup({});

    for (int shot = 0; shot < 9; ++shot) {  // four times a second for two seconds
        // Chosen anew before each call, so that every call is for the weapon with a sound.
        shooting_->m_WeaponIndex = 0;
        shooting_->ActionHandler();
        RunSeconds(0.25f);
    }
    EXPECT_EQ(taken_, 200);  // the first time after the start, and again only once its second of reloading is over
    EXPECT_GT(weapon.lastShotTime, 0);

    shooting_->m_WeaponIndex = 1;
    // Waits out a whole reload first, so that a missing shot can only be due to the missing sound.
    RunSeconds(1.1f);
    shooting_->ActionHandler();
    EXPECT_EQ(taken_, 200);
}

// The edge is exclusive: 4.9 is hit and 5 is not. There is no falloff either, since 4.9 costs the
// same 100 as standing in the centre.
TEST_F(BossTest, ABlastHurtsOnlyWithinItsRadius) {
    struct Case {
        float distance;
        float damage;
    };
    for (const Case& test : {Case{4.9f, 100}, Case{5, 0}, Case{0, 100}}) {
        taken_ = 0;
        StandPlayerAt({test.distance, 0, 0});
        auto& shot = MakeShot<SmashShot>();
        shot.Host().SetActive(true);
        shot.Init(1, manager_);
        EXPECT_EQ(taken_, test.damage) << test.distance;
    }
}

// The target point is fixed when Init runs, so moving the player afterwards does not steer the
// rocket. It can still go off early on touching the player.
TEST_F(BossTest, ARocketLandsWhereThePlayerStoodUnlessThePlayerMeetsItOnTheWay) {
    auto fire = [&] {
        auto& rocket = MakeShot<RocketShot>();
        rocket.Host().SetActive(true);
        rocket.Init(1, manager_);
        return Ref<RocketShot>(rocket);
    };
    StandPlayerAt({30, 0, 0});
    const Ref<RocketShot> rocket = fire();
    StandPlayerAt({30, 0, 4.5f});  // stepped aside, but not far enough
    // The flight of 30 units ends between 1.9 and 2.1 s, a speed of about 15 units a second.
    RunSeconds(1.9f);
    EXPECT_TRUE(rocket->active);
    EXPECT_TRUE(RunUntil([&] { return !rocket->active; }, 0.2f));
    EXPECT_NEAR(rocket->Host().Position().x, 30, 0.5f);
    EXPECT_EQ(taken_, 300);

    taken_ = 0;
    StandPlayerAt({30, 0, 0});
    const Ref<RocketShot> second = fire();
    // Puts the player on the path, 20 units short of the target. The rocket ends near 9, about one
    // unit before the player, so it was the contact that stopped it.
    StandPlayerAt({10, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return !second->active; }, 1));
    EXPECT_NEAR(second->Host().Position().x, 9, 0.4f);
    EXPECT_EQ(taken_, 300);

    // Fired at its own spot, it is there at once.
    taken_ = 0;
    // The way to the target has no length here, hence no direction. The rocket must still count as
    // arrived instead of flying on.
    StandPlayerAt({});
    const Ref<RocketShot> third = fire();
    RunFrames(2);
    EXPECT_FALSE(third->active);
    EXPECT_EQ(taken_, 300);
}

TEST_F(BossTest, ALaserRingFiresEveryHalfSecondWhileTheBossLasts) {
    auto& bolt = MakeShot<SmashShot>();
    bolt.m_Damage = 10;
    // A radius this wide reaches the player from any place on the ring, so the damage simply
    // counts bolts, 10 for each.
    bolt.m_ExplosionRadius = 100;
    auto& ring = MakeShot<LaserRingShot>();
    ring.m_ShotPrefab = bolt.Host();
    Wake();
    ring.Host().SetActive(true);
    ring.Init(1, manager_);
    RunSeconds(2.05f);
    // The bolts at 0, 0.5, 1, 1.5 and 2 s make five; the first leaves at once and not after half a
    // second.
    EXPECT_EQ(taken_, 50);

    taken_ = 0;
    auto& again = MakeShot<LaserRingShot>();
    again.m_ShotPrefab = bolt.Host();
    again.Host().SetActive(true);
    again.Init(1, manager_);
    RunSeconds(0.6f);
    // By now the bolts at 0 and 0.5 s have cost 20. Another two seconds would bring about four
    // more if the ring outlasted its boss.
    manager_->Host().Destroy();
    RunSeconds(2);
    EXPECT_EQ(taken_, 20);
}

// Each hit is far more than the boss can take. The second falls on a boss already dead and must
// not run the event again.
TEST_F(BossTest, DeathRunsTheWiredEventOnceAndSwitchingOffUnhooksIt) {
    RunGraph({});
    int deaths = 0;
    hit_->m_DieEvent.Add(animation_.Get(), [&] { ++deaths; });
    hit_->OnHit(DamageType::Bullet, nullptr, 5000, {}, {}, 0);
    hit_->OnHit(DamageType::Bullet, nullptr, 5000, {}, {}, 0);
    EXPECT_EQ(deaths, 1);

    // Without a new Setup the boss would still be dead from the hits above, and the count would
    // stand still whatever switching off did.
    manager_->Setup({});
    hit_->SetEnabled(false);
    hit_->OnHit(DamageType::Bullet, nullptr, 5000, {}, {}, 0);
    EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace game
