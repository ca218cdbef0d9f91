// The developers' cheat page and frame-rate read-outs, played through the HUD.
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/camera/multi_camera.h"
#include "game/localization/localization_manager.h"
#include "game/marks/map/mini_map.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/tools/cheats/fps_counter.h"
#include "game/world/pick_ups/pick_up_kinds.h"
#include "sample/quests/quest_list.h"
#include "tests/support/city_play.h"

namespace game {
namespace {

using engine::Key;

// Starts the city for each test and reaches the cheats as a player would, by tapping the HUD and
// the pages it opens.
class Cheats : public test::CityPlay {
protected:
    void SetUp() override {
        Start();
        Wait(0.5f);
    }

    // Returns once the page's buttons can be tapped. The page stays open until a test closes it.
    void OpenCheats() {
        Tap("Cheats");
        ASSERT_TRUE(WaitUntil([] { return IsShown("CheatPage/Money"); }, 1));
    }

    // Goes through the pause page, whose opening needs the short wait. Afterwards Hero() gives a
    // different player, so references taken before the switch still mean the old one.
    void SwitchHero() {
        Press(Key::Escape);
        Wait(0.3f);
        Tap("RobotHero");
        Tap("PausePage/Resume");
        Wait(0.5f);
    }
};

TEST_F(Cheats, TheCheatsActOnThePlayerInPlayAlsoAfterASwitch) {
    OpenCheats();
    Screenshot("cheats-page");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
    Wait(0.1f);
    Screenshot("cheats-page-ru");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);
    // The amounts are read just before the taps and the checks look at the differences, so the
    // test does not depend on what a new game starts with.
    const int money = PlayerInfoManager::Money();
    const int gems = PlayerInfoManager::Gems();
    const int level = PlayerInfoManager::Level();
    Tap("CheatPage/Money");
    Tap("CheatPage/Gems");
    EXPECT_EQ(PlayerInfoManager::Money(), money + 1'000'000);
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 10'000);
    Tap("CheatPage/Experience");
    EXPECT_GT(PlayerInfoManager::Level(), level);
    // The levels gained bring achievements, whose pop-ups are closed one by one.
    for (int shown = 0; shown < 5 && WaitUntil([] { return IsShown("AchievementPopUp/Panel/Card/Close"); }, 1);
         ++shown) {
        // Each pass waits up to a second for a card, so the loop ends at the first second without
        // one, or after five cards.
        Tap("AchievementPopUp/Panel/Card/Close");
        Wait(0.5f);
    }
    EXPECT_FALSE(IsShown("AchievementPopUp/Panel"));

    Tap("CheatPage/Close");
    Wait(0.1f);
    EXPECT_FALSE(IsShown("CheatPage/Money"));
    const Ref<Player> first = Hero();
    SwitchHero();
    // Without a real switch the checks below would only repeat the first player's case, so the
    // test stops here.
    ASSERT_NE(&Hero(), first.Get());

    // Both numbers start far from the cheat's million, so the checks show that it raises the
    // maximum along with the current health.
    Hero().Health.Setup(10, 100);
    // Emptied first, so that a full bar afterwards shows the refill.
    Hero().stats.stamina.Setup(0, Hero().stats.stamina.Max);
    OpenCheats();
    Tap("CheatPage/Health");
    Tap("CheatPage/Stamina");
    EXPECT_EQ(Hero().Health.Current, 1'000'000);
    EXPECT_EQ(Hero().Health.Max, 1'000'000);
    EXPECT_EQ(Hero().stats.stamina.Current, Hero().stats.stamina.Max);
}

TEST_F(Cheats, TeleportPutsThePlayerOnTheTopSurfaceUnderTheMapMark) {
    MiniMap& map = *MiniMap::Instance();
    const Vec3 mark = sample::places::KerbsideParking(0).Position;
    // The mark takes only x and z from the parking place. Its height is that of the map plane, so
    // the teleport has to find the height of the ground or car by itself.
    map.UserMark->SetPosition({mark.x, MiniMap::kMapPlanePosition.y, mark.z});
    OpenCheats();
    Tap("CheatPage/Teleport");
    Wait(0.5f);
    const Vec3 position = PlayerInteractionsManager::Instance()->GetPlayerPosition();
    EXPECT_NEAR(position.x, mark.x, 0.5f);
    EXPECT_NEAR(position.z, mark.z, 0.5f);
    // On the car parked there, above the street.
    EXPECT_GT(position.y, mark.y + 0.5f);
}

TEST_F(Cheats, TheCameraCheatSwitchesBetweenTheOneCameraAndTheTwoCameraSetUps) {
    const MultiCamera& rig = *CameraManager::Instance()->RigCamera;
    const auto camerasInUse = [&] {
        // Counts the enabled cameras among all those of the rig, which tells the two set-ups
        // apart: one camera or two.
        return std::ranges::count_if(rig.Cameras, [](const auto& camera) { return camera->IsEnabled(); });
    };
    ASSERT_EQ(camerasInUse(), 1);
    OpenCheats();
    // The test begins with one camera, so three taps go to two, back to one and to two again. That
    // proves the switch works both ways and leaves two cameras for the screenshot.
    for (const int expected : {2, 1, 2}) {
        Tap("CheatPage/Camera");
        EXPECT_EQ(camerasInUse(), expected);
    }
    Tap("CheatPage/Close");
    Wait(0.2f);
    Screenshot("cheats-two-cameras");
}

TEST_F(Cheats, ClearingTheSaveForgetsEveryPreference) {
    using engine::Preferences;
    // Both keys have to exist beforehand, or finding them gone would prove nothing.
    ASSERT_TRUE(Preferences::Has("finishedTutorial") && Preferences::Has("claimed"));
    OpenCheats();
    Tap("CheatPage/ClearPrefs");
    EXPECT_FALSE(Preferences::Has("finishedTutorial"));
    EXPECT_FALSE(Preferences::Has("claimed"));
}

TEST_F(Cheats, TheKillKeyAndButtonStartTheDeath) {
    // Place and direction are stored while the hero lives, because the drops are looked for one
    // unit behind and one unit ahead of where it died.
    const Vec3 place = Hero().Host().Position();
    const Vec3 ahead = Hero().Host().Forward();
    // The main keyboard's minus zooms the camera out, and the cheat keeps to the keypad's.
    Press(Key::Minus);
    // Gives the wrong key time to act before the hero is checked to be alive.
    Wait(0.2f);
    ASSERT_FALSE(Hero().Dead);
    Press(Key::KeypadMinus);
    ASSERT_TRUE(WaitUntil([] { return Hero().Dead; }, 1));
    // A dead human leaves money behind it and, for a player so hurt, a health pack ahead.
    const auto dropped = [&]<class Kind>(Kind*, Vec3 spot) {
        // The first argument is a typed null pointer that is never read; it only tells the
        // compiler which pick-up to look for. Height is ignored, and a drop counts within half a
        // unit of the spot.
        const auto drops = engine::FindAllInScenes<Kind>();
        return std::ranges::any_of(
            drops, [&](const Ref<Kind>& drop) { return Distance(drop->Host().Position().XZ(), spot.XZ()) < 0.5f; });
    };
    EXPECT_TRUE(dropped(static_cast<MoneyPickup*>(nullptr), place - ahead));
    EXPECT_TRUE(dropped(static_cast<HealthPickup*>(nullptr), place + ahead));
    Wait(8);
    // The button can only be tested on a living hero, so the test waits for the revival, up to 20
    // seconds in all.
    ASSERT_TRUE(WaitUntil([] { return !Hero().Dead; }, 12));
    OpenCheats();
    Tap("CheatPage/Kill");
    EXPECT_TRUE(WaitUntil([] { return Hero().Dead; }, 1));
}

TEST_F(Cheats, WithAMarkedQuestCompletingTheTaskMovesItOnAndWithoutOneDoesNothing) {
    GameEventManager& events = *GameEventManager::instance;
    OpenCheats();
    // No quest has been marked yet, so this tap covers the case in which the cheat has nothing to
    // complete.
    Tap("CheatPage/Task");
    Tap("CheatPage/Close");

    // Four units short of the start and facing it, so that holding W walks the hero in and the
    // quest begins as it would in play.
    Hero().Host().SetPose(sample::quests::kErrandStart - Vec3{0, 0, 4}, Quat::Euler(0, 0, 0));
    Wait(0.3f);
    KeyDown(Key::W);
    ASSERT_TRUE(
        WaitUntil([&] { return events.MarkedQwest && events.MarkedQwest->Name == sample::quests::kErrand; }, 6));
    KeyUp(Key::W);
    // Kept in a reference of its own, since the marked quest may change once this one ends and the
    // check below still needs it.
    const Ref<Qwest> errand = events.MarkedQwest;
    ASSERT_TRUE(errand->GetCurrentTask());
    // The errand starts with a dialog, which covers the HUD until it is read.
    Wait(0.5f);
    // The card can be up before its button is, so each pass waits for the button before tapping.
    // Twelve passes bound the loop should the dialog not end.
    for (int tap = 0; tap < 12 && IsShown("DialogPanel/Card"); ++tap) {
        if (WaitUntil([] { return IsShown("DialogPanel/Card/Continue"); }, 2)) Tap("DialogPanel/Card/Continue");
        Wait(0.2f);
    }
    ASSERT_TRUE(WaitUntil([] { return !IsShown("DialogPanel/Card"); }, 2));
    OpenCheats();
    Tap("CheatPage/Task");
    // Completing the current task is enough to end this quest, so it must leave the active ones.
    EXPECT_TRUE(WaitUntil([&] { return !events.IsActive(*errand); }, 2));
    // Its last task done, the quest ends with its closing dialog or the panel of its reward.
    EXPECT_TRUE(WaitUntil([] { return IsShown("DialogPanel/Card") || IsShown("QuestComplete/Panel"); }, 3));
}

TEST_F(Cheats, TheFrameRateIsShown) {
    Wait(1.2f);
    // The headless clock runs at 60 frames a second.
    EXPECT_EQ(The<FPSCounter>().Host().Get<engine::Label>().Text, "60 FPS");
    // The second read-out shows the bare number, without the unit.
    EXPECT_EQ(The<Fps>().fpsText->Text, "60");
    Screenshot("cheats-fps");
}

}  // namespace
}  // namespace game
