// The hero's five skills, fired from their buttons, and the panel that unlocks them.

#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/services/ads.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/aiming/target_manager.h"
#include "game/player/skills/camera_shake.h"
#include "game/player/skills/genki_controller.h"
#include "game/player/skills/skill_controller.h"
#include "game/player/skills/skill_names.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "sample/city/places.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;
namespace names = skill_names;

constexpr std::string_view kCivilian = "People/StudentNpc";
// Adding a type from 0 to 4 gives the ids 500 to 504, and StartOwning stores 1 under each of them
// to own all five skills.
constexpr int kFirstSkillId = 500;

class Skills : public CityPlay {
protected:
    // The purchases go to Start as its Arrange step. With false that step returns before it writes
    // anything, and the first test then finds the offer in place of the slam's button.
    void StartOwning(bool allSkills) {
        Start({.Arrange = [allSkills] {
            if (!allSkills) return;
            for (int type = 0; type < 5; ++type) ShopManager::SetBIValue(kFirstSkillId + type, 1, false);
        }});
        // A car that hit a civilian would pass for the skill's work, and one that hit the hero
        // would throw it. The check for null allows for a scene that has no traffic manager.
        if (const auto traffic = FindInScenes<TrafficManager>()) traffic->EnableTrafficSpawn(false);
        Wait(0.5f);
    }

    static SkillController& Controller() { return *Hero().skillController; }
    static bool IsIdle() { return Controller().playerState == SkillController::PlayerState::Idle; }
    static bool Plays(AnimationName state) {
        return Hero().Host().FindInChildren<Animator>()->CurrentState().Is(state.Text());
    }

    // Any loss of health counts, however small, so the target has to stand at full health before
    // the skill is fired.
    static bool Hurt(const HumanoidStatusNPC& npc) { return npc.Dead || npc.Health.Current < npc.Health.Max; }

    /// Looks about with the mouse until the crosshair is on the point.
    bool AimAt(Vec3 point) {
        // The button is held for the whole search. It is let go before the result is returned, so
        // a search that times out leaves no key down for the steps that follow.
        KeyDown(Key::MouseRight);
        const bool onTarget = WaitUntil([&] {
            const Vec2 miss =
                Camera::Main()->WorldToScreen(point).XY() - TargetManager::Instance()->CurrCrosshairPosition().XY();
            // Moving by a tenth of the gap makes the steps shrink near the target: a miss of 100
            // asks for a move of 10, a miss of 20 for a move of 2. A full step could swing past
            // the point again and again.
            MoveMouse(miss * 0.1f);
            return miss.Length() < 2;
        });
        KeyUp(Key::MouseRight);
        return onTarget;
    }

    /// The rig jolts this way and that, as no flight of the camera does.
    bool Shakes() {
        const Object& rig = CameraShake::Instance()->Host();
        // Twelve samples, 0.02 seconds apart, cover about a quarter of a second, so the shaking
        // must already be under way when this is called.
        int turns = 0;
        float lastStep = 0;
        Vec3 last = rig.LocalPosition();
        for (int frame = 0; frame < 12; ++frame) {
            Wait(0.02f);
            const float step = rig.LocalPosition().x - last.x;
            // The product is negative only when the rig has reversed. A still sample leaves
            // lastStep alone, so a rest between two jolts hides no turn: steps of +1, 0, -1, +1,
            // -1 make three turns, while a steady drift makes none.
            if (step * lastStep < 0) ++turns;
            if (step != 0) lastStep = step;
            last = rig.LocalPosition();
        }
        return turns >= 3;
    }

    /// The skill plays, takes the camera, strikes, shakes the camera, refuses a second press at once, and in the end
    /// gives the camera back.
    void ExpectAFullSkill(Key key, AnimationName state, const Object& impact, const std::string& shot) {
        // Taken before the press, as the later distance check needs the place from which the
        // camera flew off.
        const Vec3 camera = Camera::Main()->Host().Position();
        Press(key);
        // A failed ASSERT in here leaves only this helper, and the test that called it still goes
        // on to its own checks.
        ASSERT_TRUE(WaitUntil([&] { return Plays(state); }, 1)) << state.Text();
        EXPECT_FALSE(The<CameraManager>().IsEnabled()) << "the skill flies the camera";
        ASSERT_TRUE(WaitUntil([&] { return impact.IsActive(); }, 3)) << impact.Path();
        EXPECT_TRUE(Shakes());
        EXPECT_GT(Distance(camera, Camera::Main()->Host().Position()), 0.5f);
        Screenshot(shot);
        Press(key);
        Wait(0.2f);
        // A restart would show as the same state with its time back near zero. The first run
        // passes once it is beyond a tenth of its length, and so does any other state.
        EXPECT_FALSE(Plays(state) && Hero().Host().FindInChildren<Animator>()->CurrentState().NormalizedTime < 0.1f)
            << "a second press at once starts nothing";
        ASSERT_TRUE(WaitUntil([] { return The<CameraManager>().IsEnabled(); }, 12)) << "the camera comes back";
    }
};

TEST_F(Skills, ALockedSkillOffersAPausedVideoThatUnlocksItForGood) {
    StartOwning(false);
    EXPECT_TRUE(IsShown("Skills/SlamOffer"));
    EXPECT_FALSE(IsShown("Skills/Slam"));
    Screenshot("skills-locked");

    Tap("Skills/SlamOffer");
    ASSERT_TRUE(WaitUntil([] { return IsShown("WatchVideo"); }, 2));
    EXPECT_EQ(Time::Scale(), 0) << "the offer pauses play";
    EXPECT_TRUE(AnyLabelSays("SLAM"));
    Screenshot("skills-unlock-panel");
    ASSERT_TRUE(WaitUntil([] { return Ads::IsReady(AdFormat::Rewarded); }, 10)) << "a video has come";
    Tap("WatchVideo");
    ASSERT_TRUE(WaitUntil([] { return Ads::OnScreen().has_value(); }, 2));
    Screenshot("skills-video");
    ASSERT_TRUE(WaitUntil([] { return IsShown("RewardPanel/Card/Buttons/Accept"); }, 10))
        << "the unlock is shown as a reward";
    EXPECT_TRUE(IsShown("Skills/Slam"));
    EXPECT_FALSE(IsShown("Skills/SlamOffer") || IsShown("WatchVideo"));
    EXPECT_TRUE(AnyLabelSays("X1"));
    EXPECT_FALSE(IsShown("RewardPanel/Card/Buttons/Double") || IsShown("RewardPanel/Card/Buttons/SpinAgain"));
    // With the other two buttons hidden, the one that is left must share the card's centre to
    // within one unit.
    EXPECT_NEAR(CentreOf("RewardPanel/Card/Buttons/Accept").x, CentreOf("RewardPanel/Card").x, 1)
        << "TAKE alone stands in the middle";
    EXPECT_EQ(Time::Scale(), 0) << "play rests under it";
    Wait(0.5f);
    Screenshot("skills-unlocked-reward");
    Tap("RewardPanel/Card/Buttons/Accept");
    EXPECT_FALSE(IsShown("RewardPanel"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsShown("Skills/Genki")) << "only the skill that was offered";

    // This second start has no Arrange step, so the unlock can come only from what the first round
    // stored.
    Start({});
    Wait(0.5f);
    EXPECT_TRUE(IsShown("Skills/Slam")) << "after a restart";
    EXPECT_FALSE(IsShown("Skills/SlamOffer"));
    EXPECT_TRUE(IsShown("Skills/GenkiOffer"));
}

TEST_F(Skills, TheSlamsHurtAndThrowWhatIsNearAndSpareTheHero) {
    StartOwning(true);
    HumanoidStatusNPC& near = Spawn(kCivilian, places::kStart.Ahead(3));
    HumanoidStatusNPC& far = Spawn(kCivilian, places::kStart.Ahead(25));
    Wait(0.5f);
    // Read just before the slam and compared for equality afterwards, so even a scratch from the
    // hero's own blow fails the test.
    const float health = Hero().Health.Current;
    ExpectAFullSkill(Key::T, names::kSlamState, *Controller().slam_Skill.slamSkillEffect, "skills-slam");
    EXPECT_TRUE(Hurt(near));
    EXPECT_TRUE(near.Dead || near.GetRagdollHips()) << "it is thrown";
    EXPECT_FALSE(Hurt(far));
    EXPECT_EQ(Hero().Health.Current, health);
    EXPECT_TRUE(IsIdle());

    Wait(3);
    // It is spawned only after the first slam is over, so whatever harm it shows was done by the
    // ground slam.
    HumanoidStatusNPC& next = Spawn(kCivilian, places::kStart.Ahead(5));
    Wait(0.5f);
    ExpectAFullSkill(Key::G, names::kGroundSlamState, *Controller().groundSlam_Skill.SkillGround.GroundSkillEffect,
                     "skills-ground-slam");
    EXPECT_TRUE(Hurt(next));
    EXPECT_TRUE(Hero().collider->IsEnabled()) << "its collider is back";
    EXPECT_FALSE(Hero().rigidbody->IsKinematic());
}

TEST_F(Skills, AHeroKnockedDownInTheMiddleOfASlamUsesTheSkillsAgainOnceUp) {
    StartOwning(true);
    Press(Key::T);
    ASSERT_TRUE(WaitUntil([] { return Plays(names::kSlamState); }, 1));
    ASSERT_FALSE(IsIdle());
    // As a car that runs into the hero, or a policeman's blow, throws it before the slam lands.
    Hero().ReplaceOnRagdoll(true, false);
    // There is no wait between the throw and these checks: ReplaceOnRagdoll itself has to end the
    // skill and hand the camera back before it returns.
    EXPECT_TRUE(IsIdle());
    EXPECT_TRUE(The<CameraManager>().IsEnabled()) << "the camera follows the thrown hero";
    ASSERT_TRUE(WaitUntil([] { return !Hero().CurrentRagdoll(); }, 15)) << "the hero gets up";
    // The controller's own delay between presses is waited out, so that a refusal for pressing too
    // early is not taken for a skill that is stuck.
    Wait(Controller().m_PressDelay);
    Press(Key::T);
    EXPECT_TRUE(WaitUntil([] { return Plays(names::kSlamState) && !IsIdle(); }, 1)) << "the button slams again";
}

TEST_F(Skills, TheBeamAndTheBallStrikeWhatTheCrosshairIsOn) {
    StartOwning(true);
    HumanoidStatusNPC& first = Spawn(kCivilian, places::kStart.Ahead(12));
    Wait(1);
    // The aim is one unit above the civilian's position, at the body and not at the ground under
    // it.
    ASSERT_TRUE(AimAt(first.Host().Position() + Vec3::Up()));
    ExpectAFullSkill(Key::K, names::kKamejokoState, *Controller().kamejoko_Skill.kameJoko, "skills-beam");
    EXPECT_TRUE(first.Dead) << "the beam all but destroys what it meets";

    Wait(3);
    HumanoidStatusNPC& second = Spawn(kCivilian, places::kStart.Ahead(14));
    Wait(1);
    ASSERT_TRUE(AimAt(second.Host().Position() + Vec3::Up()));
    Press(Key::J);
    ASSERT_TRUE(WaitUntil([] { return Plays(names::kGenkiState); }, 1));
    // The ball exists as an object of its own, so its controller turning up in the scenes is the
    // sign that it has been made.
    ASSERT_TRUE(WaitUntil([] { return FindInScenes<GenkiController>() != nullptr; }, 2));
    Screenshot("skills-ball");
    EXPECT_TRUE(WaitUntil([&] { return Hurt(second); }, 5));
    EXPECT_FALSE(IsIdle()) << "the ball's turn lasts ten seconds";
    EXPECT_TRUE(WaitUntil(IsIdle, 10));
}

TEST_F(Skills, TheLaserBurnsWhileHeldAndStopsAtRelease) {
    StartOwning(true);
    HumanoidStatusNPC& victim = Spawn(kCivilian, places::kStart.Ahead(10));
    Wait(1);
    ASSERT_TRUE(AimAt(victim.Host().Position() + Vec3::Up()));
    // The laser needs the key held, so down and up are sent apart and the checks are made between
    // them.
    KeyDown(Key::L);
    Wait(0.5f);
    EXPECT_TRUE(Controller().laser_Skill.beam->IsActive());
    Screenshot("skills-laser");
    // The loss so far is the mark to beat. With 100 at most and 70 left it is 30, and 40 left a
    // moment later makes 60, so the beam burns on. Death also counts, since a victim that has died
    // may have no more to lose.
    const float burnt = victim.Health.Max - victim.Health.Current;
    EXPECT_GT(burnt, 0);
    Wait(0.3f);
    EXPECT_TRUE(victim.Dead || victim.Health.Max - victim.Health.Current > burnt) << "it burns on";
    KeyUp(Key::L);
    Wait(0.1f);
    EXPECT_FALSE(Controller().laser_Skill.beam->IsActive());
    EXPECT_TRUE(IsIdle());
}

}  // namespace
}  // namespace test
