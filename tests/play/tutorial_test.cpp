/*
 * Plays the tutorial as a player would, by touch, by keys alone or by skipping it, and checks the
 * free play that follows. The fixture works step by step: it waits until the game names the
 * expected step, does what that step asks, and waits for the name to change. The steps must
 * therefore be played in the order of the shared list, after a session has begun. A finished and a
 * skipped tutorial meet in the same closing checks, which follow the black panel as it comes and
 * goes. The last tests start sessions for the task bar's language, the rating prompt and the saved
 * respawn pose.
 */
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/services/ads.h"
#include "engine/services/service_settings.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_search.h"
#include "game/economy/items/weapon_items.h"
#include "game/localization/localization_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/quests/tutorial/start_game_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/quests/tutorial/tutorial_names.h"
#include "game/ui/hud/top_center_bar.h"
#include "sample/tutorial/tutorial_places.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace names = tutorial_names;
namespace deck = sample::tutorial;

constexpr float kStepSeconds = 10;  ///< for the game to move on to the next step
constexpr float kFightSeconds = 25;
constexpr float kHandOverSeconds = 12;         ///< the cut-scene, the fade to black and back
constexpr float kAtThePoint = 0.3f;            ///< metres from the start point, for a player who stands there
constexpr float kFreePlaySensorRadius = 1.5f;  ///< metres

/// Hears what the game tells the achievements of the tutorial's fight.
struct PracticeFightWatch : BaseTask {
    int Kills = 0;
    // Hears nothing until Play adds the watch to the active achievements, which it does just
    // before the fight.
    void AttackTutorialNpcEvent() override { ++Kills; }
};

class TutorialPlay : public CityPlay {
protected:
    void Begin(bool dailyReward = false) {
        Start({.Tutorial = true, .DailyReward = dailyReward, .Arrange = [] {
                   // Skipping asks for a rewarded video. With an ad ready and a length of one
                   // second, it neither fails nor holds up the waits that follow.
                   ServiceSettings::Current().Ads.Outcome = AdOutcome::Ready;
                   ServiceSettings::Current().Ads.RewardedSeconds = 1;
               }});
    }

    static StartGameManager& StartOfGame() { return *Tutorial().startGameManager; }

    static bool Near(Vec3 a, Vec3 b, float metres = 2) { return Distance(a, b) < metres; }
    /// The player stands at the start point, and stays there while no key is held.
    void ExpectStandingAtTheStart() {
        // Uses EXPECT, so a miss at the first moment does not hide the second. The second look
        // catches a player who lands on the point and then slides or drops away from it.
        const auto expectAtThePoint = [](const char* when) {
            const Vec3 offset = Hero().Host().Position() - StartOfGame().startPoint->Position();
            EXPECT_LT(offset.Length(), kAtThePoint)
                << when << ": off by " << offset.x << ", " << offset.y << ", " << offset.z;
        };
        expectAtThePoint("as the black panel goes");
        Wait(1);
        expectAtThePoint("a second later");
    }

    // Ends in English whatever the language was before, so callers can go on reading English
    // texts. The short wait lets the labels change before the picture is taken.
    void ShootInBothLanguages(const std::string& name) {
        for (const LanguageType language : {LanguageType::En, LanguageType::Ru}) {
            LocalizationManager::Instance()->ChangeLanguage(language);
            Wait(0.1f);
            Screenshot(fmt::format("tutorial-{}-{}", name, EnumName(language)));
        }
        LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);
    }

    // A failed ASSERT leaves only this function, not its caller. That is why calls to this and to
    // the other helpers that assert are wrapped in ASSERT_NO_FATAL_FAILURE.
    void TapTheLitControl() {
        const std::string lit = LitControl();
        ASSERT_FALSE(lit.empty()) << "nothing is lit at " << Step();
        const Vec2 centre = CentreOf(lit);
        Touch(0, centre);
        // Game time has to pass between touch and lift, so that the control sees a press and then
        // a release.
        Wait(0.1f);
        Lift(0);
        Wait(0.1f);
    }

    /// Plays the step that is under way as a player would, and waits for the next.
    void Play(const std::string& step) {
        // The wait accepts no other step, so a call out of order fails here with both names in the
        // message.
        ASSERT_TRUE(WaitUntil([&] { return Step() == step; }, kStepSeconds)) << "at " << Step() << " for " << step;
        Wait(0.5f);
        ShootInBothLanguages(step);
        if (step == names::kAttackGangster) {
            GameEventManager::instance->activeAchievements.push_back(fightWatch_);
            KeyDown(Key::F);
            // The outcome is kept and F released before anything is asserted. An ASSERT placed
            // earlier would leave the function with the key still held down. The drive below does
            // the same with W.
            const bool won = WaitUntil([&] { return Step() != step; }, kFightSeconds);
            KeyUp(Key::F);
            ASSERT_TRUE(won) << "the gangster still stands";
            EXPECT_EQ(fightWatch_.Kills, 1) << "the gangster's death is told as the tutorial's";
        } else if (step == names::kGetACar) {
            // Puts the player 2.2 to the side of the car, close enough for the button to be
            // offered. PlayWithKeys walks to the same spot instead.
            Hero().Host().SetPose(deck::kCar.Position + Vec3{-2.2f, 0, 0}, deck::kCar.Rotation());
            ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 3));
            Press(Key::E);
        } else if (step == names::kDriveToFinishedTutorial) {
            KeyDown(Key::W);
            const bool arrived = WaitUntil([] { return Tutorial().finishedTutorial; }, kStepSeconds);
            KeyUp(Key::W);
            ASSERT_TRUE(arrived) << "the car never reached the end of the deck";
            // The last step ends with the finished flag and has no successor, so the common wait
            // for a change of step is passed over.
            return;
        } else {
            ASSERT_NO_FATAL_FAILURE(TapTheLitControl());
        }
        ASSERT_TRUE(WaitUntil([&] { return Step() != step; }, kStepSeconds)) << step << " did not move on";
    }

    // Stops in front of the named step without playing it. For the first step nothing is played at
    // all, and the caller still has to wait for the named step to begin.
    void PlayUpTo(const std::string& last) {
        for (const char* step : kSteps) {
            if (step == last) return;
            ASSERT_NO_FATAL_FAILURE(Play(step));
        }
    }

    // The order is the order of the tutorial itself, and the helpers and tests that loop over it
    // depend on that.
    static constexpr const char* kSteps[] = {names::kClickJoyStick,      names::kClickSelectTypeAttack,
                                             names::kClickSelectGun,     names::kClickAim,
                                             names::kAttackGangster,     names::kGetACar,
                                             names::kClickIncreaseSpeed, names::kDriveToFinishedTutorial};

    /// The hand-over ends with the player at the start point, the HUD back and the black panel gone.
    void ExpectFreePlayAtTheStart() {
        ASSERT_TRUE(WaitUntil([] { return Tutorial().finishedTutorial; }, kHandOverSeconds));
        // The panel has to be seen up before its absence means anything. Without this wait the
        // next one would pass at once, before the fade had begun.
        ASSERT_TRUE(WaitUntil([] { return StartOfGame().blackPanel->Host().IsActive(); }, kHandOverSeconds));
        ASSERT_TRUE(WaitUntil([] { return !StartOfGame().blackPanel->Host().IsActive(); }, kHandOverSeconds));
        ExpectStandingAtTheStart();
        EXPECT_TRUE(Tutorial().finishedTutorial && Tutorial().canOpenCar);
        EXPECT_EQ(Preferences::GetInt("finishedTutorial"), 1);
        // Whatever the step, the health raised for the fight is given back.
        EXPECT_LT(Hero().Health.Max, StartGameManager::TutorialHealth);
        // The raised maximum has been taken back by now, and the current value must have come down
        // with it to a full bar, neither above nor below.
        EXPECT_FLOAT_EQ(Hero().Health.Current, Hero().Health.Max);
        EXPECT_FALSE(StartOfGame().BorderTutorial->IsActive());
        EXPECT_FALSE(IsShown("SkipTutorial"));
        EXPECT_TRUE(Step().empty());
        EXPECT_TRUE(LitControl().empty());
        EXPECT_FLOAT_EQ(StartOfGame().CharacterSensor->Radius(), kFreePlaySensorRadius) << "as the next start sets it";
    }

private:
    // GoogleTest builds a new fixture for each test, so the kills start from zero every time.
    PracticeFightWatch fightWatch_;
};

TEST_F(TutorialPlay, AFreshProfileDoesEveryStepThenHandsOverToTheCityAndARestartShowsNoTutorial) {
    Begin(true);
    EXPECT_TRUE(Near(Hero().Host().Position(), deck::kTutorialPoint.Position));
    EXPECT_TRUE(StartOfGame().BorderTutorial->IsActive());
    EXPECT_FALSE(IsShown("OnGroundControls/Rope"));
    EXPECT_FALSE(IsShown("SkipTutorial"));
    ASSERT_TRUE(WaitUntil([] { return IsShown("SkipTutorial"); }, 4)) << "the skip button comes after a few seconds";

    for (const char* step : kSteps) {
        ASSERT_NO_FATAL_FAILURE(Play(step));
        // The checks inside the loop look at what a step leaves behind, so they come after Play
        // has seen the game move on.
        if (step == names::kClickSelectTypeAttack) {
            EXPECT_TRUE(std::ranges::any_of(Hero().WeaponController()->WeaponSet.Slots, [](const WeaponSlot& slot) {
                // Compares the prefab and not the instance: the slot holds its own instance, while
                // the tutorial's item names the prefab it comes from.
                return slot.WeaponInstance && slot.WeaponPrefab == Tutorial().gameItemWeaponToClick.front()->Weapon;
            })) << "the gift weapon is in its slot";
        }
        if (step == names::kClickAim) {
            EXPECT_FLOAT_EQ(Hero().Health.Max, StartGameManager::TutorialHealth);
        }
    }
    // The car's cut-scene, through the tutorial camera, and then the fade.
    ASSERT_TRUE(WaitUntil([] { return StartOfGame().cameraTutorial->IsActive(); }, 2));
    EXPECT_FALSE(StartOfGame().UIGame->IsActive());
    Wait(1);
    ShootInBothLanguages("cut-scene");
    ASSERT_TRUE(WaitUntil([] { return StartOfGame().blackPanel->Host().IsActive(); }, kHandOverSeconds));
    // The panel must still be up after this wait and the pictures, because
    // ExpectFreePlayAtTheStart begins by waiting to see it active.
    Wait(2.5f);
    ShootInBothLanguages("fade");
    ASSERT_NO_FATAL_FAILURE(ExpectFreePlayAtTheStart());
    EXPECT_FLOAT_EQ(Hero().Health.Max, StartGameManager::NormalHealth);
    EXPECT_FALSE(StartOfGame().cameraTutorial->IsActive());
    EXPECT_TRUE(WaitUntil([] { return IsShown("DailyPage/Card/Claim"); }, 3)) << "the daily reward opens";
    ShootInBothLanguages("daily-reward");

    // Starts again with the tutorial and the daily reward still asked for. What the first run
    // saved has to be enough to keep the tutorial away.
    Start({.Tutorial = true, .DailyReward = true});
    // As long as the skip button was given to appear in the first session, so its absence
    // afterwards is not merely a matter of looking too early.
    Wait(4);
    EXPECT_FALSE(Near(Hero().Host().Position(), deck::kTutorialPoint.Position, 50));
    EXPECT_FALSE(StartOfGame().BorderTutorial->IsActive());
    EXPECT_FALSE(IsShown("SkipTutorial"));
    EXPECT_TRUE(Step().empty());
}

// Runs the same test once for each step name, and each run begins a session of its own.
class TutorialSkip : public TutorialPlay, public testing::WithParamInterface<const char*> {};

TEST_P(TutorialSkip, GivesFreePlayWithNormalHealthAndCarsThatOpen) {
    const std::string step = GetParam();
    Begin();
    // The button appears only after a delay, so it is awaited before any step is played.
    ASSERT_TRUE(WaitUntil([] { return IsShown("SkipTutorial"); }, 4));
    ASSERT_NO_FATAL_FAILURE(PlayUpTo(step));
    ASSERT_TRUE(WaitUntil([&] { return Step() == step; }, kStepSeconds));
    Tap("SkipTutorial");
    ASSERT_TRUE(WaitUntil([] { return Ads::OnScreen().has_value(); }, 2)) << "the skip asks for a video";
    // A skip passes the same checks as a tutorial played to its end, including the saved flag and
    // the health given back.
    ASSERT_NO_FATAL_FAILURE(ExpectFreePlayAtTheStart());
    EXPECT_TRUE(
        std::ranges::none_of(Tutorial().txtTutorials, [](const Ref<Object>& text) { return text->IsActive(); }));
    ShootInBothLanguages(step + "-skipped");
    // A car is offered from the pavement at once, as after the next start.
    Hero().Host().SetPosition(sample::places::KerbsideParking(0).Position + Vec3{2.2f, sample::places::kPavement, -1});
    ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 3));
    Press(Key::E);
    // The throttle belongs to the car's controls, so seeing it shows that the player got in and
    // that the car was not locked.
    EXPECT_TRUE(WaitUntil([] { return IsShown("Car/Throttle"); }, 12));
}

// At the start, in the fight with its raised health, and with the car to find.
INSTANTIATE_TEST_SUITE_P(AtAStep, TutorialSkip,
                         testing::Values(names::kClickJoyStick, names::kAttackGangster, names::kGetACar));

/// The key that works the control lit at each step that asks for one.
struct StepKey {
    const char* step;
    Key key;
};
// Covers five of the eight steps. The fight, the car to find and the final drive are handled on
// their own in PlayWithKeys, and any further step needs an entry here or its lookup fails.
constexpr StepKey kStepKeys[] = {
    {names::kClickJoyStick, Key::W}, {names::kClickSelectTypeAttack, Key::Q}, {names::kClickSelectGun, Key::Digit4},
    {names::kClickAim, Key::F},      {names::kClickIncreaseSpeed, Key::W},
};

class TutorialByKeys : public TutorialPlay {
protected:
    /// The movement keys that lead along a way on the ground, as the camera looks: ahead or back, and aside if need be.
    static std::vector<Key> KeysAlong(Vec3 way) {
        // The way must have length 1, since the threshold is compared with its components. With
        // 0.8 ahead and 0.6 aside the keys are W and D; with 0.97 ahead and 0.24 aside, W alone.
        constexpr float kStraightEnough = 0.35f;  ///< the share of the way sideways that needs no side key
        const Object& view = Camera::Main()->Host();
        // Drops the height and normalises again, so a camera tilted downwards does not make the
        // way ahead look shorter than it is.
        const auto flat = [](Vec3 direction) { return Vec3{direction.x, 0, direction.z}.Normalized(); };
        const float ahead = Dot(way, flat(view.Forward())), aside = Dot(way, flat(view.Right()));
        // One of W and S is always among the keys. A way straight to the right has 0 ahead, which
        // is above -0.35, so it gives W and D and the walk curves in over several legs.
        std::vector<Key> keys = {ahead > -kStraightEnough ? Key::W : Key::S};
        if (aside > kStraightEnough) keys.push_back(Key::D);
        if (aside < -kStraightEnough) keys.push_back(Key::A);
        return keys;
    }

    /// Walks to a point with the movement keys. Tells whether it got there.
    bool WalkTo(Vec3 target, float within) {
        constexpr float kLegSeconds = 0.2f;
        constexpr float kLongestWalk = 20;
        // At most about 100 legs of 0.2 seconds. Position and keys are worked out afresh for each,
        // which corrects the eight coarse directions and follows a camera that turns on the way.
        for (float walked = 0; walked < kLongestWalk; walked += kLegSeconds) {
            const Vec3 offset = target - Hero().Host().Position();
            // Height is left out, so a target above or below the player's origin can still be
            // reached.
            const Vec3 way{offset.x, 0, offset.z};
            if (way.Length() < within) return true;
            const std::vector<Key> keys = KeysAlong(way.Normalized());
            for (const Key key : keys) KeyDown(key);
            Wait(kLegSeconds);
            // Released before the next leg chooses its keys; otherwise an old direction would stay
            // held beside the new one.
            for (const Key key : keys) KeyUp(key);
        }
        return false;
    }

    /// Plays the step that is under way with keys alone, and waits for the next.
    void PlayWithKeys(const std::string& step) {
        ASSERT_TRUE(WaitUntil([&] { return Step() == step; }, kStepSeconds)) << "at " << Step() << " for " << step;
        Wait(0.5f);
        if (step == names::kAttackGangster || step == names::kDriveToFinishedTutorial) {
            // These two already act through keys.
            ASSERT_NO_FATAL_FAILURE(Play(step));
            return;
        }
        if (step == names::kGetACar) {
            ASSERT_TRUE(WalkTo(deck::kCar.Position + Vec3{-2.2f, 0, 0}, 0.5f)) << "the car is out of reach";
            ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 3));
            Wait(1);  // to stand
            Press(Key::E);
        } else {
            // Searches by the step's name through a projection. The string on one side makes this
            // a comparison of text, not of pointers.
            const auto bound = std::ranges::find(kStepKeys, step, &StepKey::step);
            ASSERT_NE(bound, std::end(kStepKeys)) << step;
            Press(bound->key, 0.5f);
        }
        ASSERT_TRUE(WaitUntil([&] { return Step() != step; }, kStepSeconds)) << step << " did not move on by its key";
    }
};

TEST_F(TutorialByKeys, EveryStepIsPlayedWithKeysAlone) {
    Begin();
    for (const char* step : kSteps) ASSERT_NO_FATAL_FAILURE(PlayWithKeys(step));
    ASSERT_NO_FATAL_FAILURE(ExpectFreePlayAtTheStart());
}

TEST_F(TutorialPlay, WhileTheStickIsLitTheKeysOfOtherControlsDoNothing) {
    Begin();
    ASSERT_TRUE(WaitUntil([] { return Step() == names::kClickJoyStick; }, kStepSeconds));
    Wait(0.5f);
    // Taken before any key is pressed, as the state that each of the keys must leave unchanged.
    const std::string lit = LitControl();
    const float ground = Hero().Host().Position().y;
    // The jump, the weapon display, the attack and a weapon slot.
    for (const Key key : {Key::Space, Key::Q, Key::F, Key::Digit1}) {
        Press(key);
        // Here the wait is meant to run out: for half a second the player must not rise more than
        // 0.2 above the starting height.
        EXPECT_FALSE(WaitUntil([&] { return Hero().Host().Position().y > ground + 0.2f; }, 0.5f)) << EnumName(key);
        EXPECT_FALSE(IsShown("Weapons/Card")) << EnumName(key);
        EXPECT_EQ(Step(), names::kClickJoyStick) << EnumName(key);
        EXPECT_EQ(LitControl(), lit) << EnumName(key);
    }
    // Shows that the keys were ignored because of the step and not because input was dead
    // altogether.
    EXPECT_NO_FATAL_FAILURE(Play(names::kClickJoyStick)) << "the lit stick still answers";
}

TEST_F(TutorialPlay, TheTaskBarSpeaksTheLanguageThatThePlayerChangesTo) {
    Begin();
    ASSERT_TRUE(WaitUntil([] { return Step() == names::kClickJoyStick; }, kStepSeconds));
    // The reference is held across the change of language, so the second reading shows that the
    // label already on screen was rewritten.
    const engine::Label& name = *TopCenterBar::instance->nameTask;
    EXPECT_EQ(name.Text, "WALK");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
    Wait(0.1f);
    EXPECT_EQ(name.Text, "ИДИТЕ");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);
}

TEST_F(TutorialPlay, TheSecondSessionAsksForARatingAndTheFirstDoesNot) {
    // Writes the session number as part of the start, so a test can choose which session it plays
    // without going through the earlier ones.
    const auto startInSession = [this](int session) {
        Start({.RatePrompt = true, .Arrange = [=] { Preferences::SetInt("Session", session); }});
        Wait(0.5f);
    };
    startInSession(1);
    EXPECT_FALSE(IsShown("RatePrompt/PopUp"));

    startInSession(2);
    ASSERT_TRUE(IsShown("RatePrompt/PopUp"));
    ShootInBothLanguages("rate");
    Tap("RatePrompt/PopUp/Card/Star5");
    Wait(0.5f);
    EXPECT_FALSE(IsShown("RatePrompt/PopUp"));
    // The rating is stored in the preferences, which is what the third start below depends on.
    EXPECT_EQ(Preferences::GetInt("Rate_Game"), 1);

    // The same session number as before, so the stored rating is what makes the difference.
    startInSession(2);
    EXPECT_FALSE(IsShown("RatePrompt/PopUp")) << "a good rating is not asked for again";
}

TEST_F(TutorialPlay, AReturningPlayerStartsAtTheSavedRespawnPose) {
    // As the start of a quest saved it.
    constexpr Vec3 kSaved = sample::places::kPark.Position;
    // The sine and the cosine of 45 degrees. As Y and W, with X and Z at 0, they describe a turn
    // of 90 degrees about the vertical axis.
    constexpr float kHalfTurn = 0.7071068f;
    Start({.Arrange = [&] {
        Preferences::SetFloat("RespawnPositionX", kSaved.x);
        Preferences::SetFloat("RespawnPositionY", kSaved.y);
        Preferences::SetFloat("RespawnPositionZ", kSaved.z);
        Preferences::SetFloat("RespawnQuaternionX", 0);
        Preferences::SetFloat("RespawnQuaternionY", kHalfTurn);
        Preferences::SetFloat("RespawnQuaternionZ", 0);
        Preferences::SetFloat("RespawnQuaternionW", kHalfTurn);
    }});
    Wait(0.5f);
    EXPECT_TRUE(Near(Hero().Host().Position(), kSaved, 0.5f));
    const Quat facing = Hero().Host().Rotation();
    // A quaternion and its negative are the same rotation, so the signs are dropped before
    // comparing.
    EXPECT_NEAR(std::abs(facing.y), kHalfTurn, 1e-3f);
    EXPECT_NEAR(std::abs(facing.w), kHalfTurn, 1e-3f);
    EXPECT_FALSE(StartOfGame().BorderTutorial->IsActive());
    // The rope control is hidden while the tutorial begins, so seeing it here marks ordinary play.
    EXPECT_TRUE(IsShown("OnGroundControls/Rope"));
    EXPECT_TRUE(Step().empty());
}

}  // namespace
}  // namespace test
