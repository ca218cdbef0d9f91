/*
 * Plays the sample's levels from the menu's list through a run to the won or lost page, and visits
 * the stand that offers content to download. Each test starts the game, often with profile values
 * stored beforehand, then moves the hero or taps as a player would. Results are read from what is
 * on the screen, from LevelsProfile and from the live components. The profile is the link between
 * runs: a level that is won writes its stars there, and the list shows them after the next start.
 * Objects fetched from a scene belong to that start, so they are fetched again after another.
 */
#include "sample/levels/levels.h"

#include "engine/reflect/enum.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material_values.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/core/levels/download_bundle_trigger.h"
#include "game/core/levels/level_button_controller.h"
#include "game/core/levels/levels_profile.h"
#include "game/core/levels/local_bundle_download.h"
#include "game/core/profile/base_profile.h"
#include "game/core/shell/m_application.h"
#include "game/localization/localization_manager.h"
#include "game/missions/levels/level_course.h"
#include "game/ui/effects/particle_effects.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr LanguageType kLanguages[] = {LanguageType::En, LanguageType::Ru};

// Holds the steps the tests share: opening the list, pressing a level and walking the hero over a
// spot. The list is read back as one short string, so a single comparison covers numbers, locks
// and stars.
class Levels : public CityPlay {
protected:
    static void Speak(LanguageType language) {
        BaseProfile::StoreValue(language, LocalizationManager::CurrentLanguageKey);
    }
    // Keeps the pictures of the two languages under separate names.
    static std::string Suffix(LanguageType language) { return "-" + std::string(EnumName(language)); }

    /// The buttons of the menu's level list, from the first level.
    static std::vector<Ref<LevelButtonController>> Buttons() {
        // The order matters: TapLevel takes level n from index n - 1, and Shown joins the texts in
        // this order.
        return FindObject("LevelsPage/Card/Row")->FindAllInChildren<LevelButtonController>();
    }
    /// What the list shows: per level its number, then "#" when locked or one "*" a lit star.
    static std::string Shown() {
        std::string shown;
        for (const auto& button : Buttons()) {
            shown += button->LevelText->Text;
            if (button->Lock->IsActive()) shown += "#";
            // An unlit star adds nothing, so an open level without stars is its bare number.
            for (const auto& star : button->Stars) shown += star->IsActive() ? "*" : "";
        }
        return shown;
    }

    /// From the main page, which is pictured when a name is given.
    void OpenTheLevelList(const std::string& picture = {}) {
        // A failed ASSERT_TRUE leaves only this helper, which is why it returns nothing; the
        // calling test goes on to its next line.
        ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Levels"); }));
        Wait(0.5f);  // the page fades in
        if (!picture.empty()) Screenshot(picture);
        Tap("Menu/Levels");
        ASSERT_TRUE(WaitUntil([] { return IsShown("LevelsPage/Card/Row"); }));
        Wait(0.5f);  // the page fades in
    }

    /// Presses the level's button with a finger, as the buttons share one name.
    void TapLevel(int level) {
        // Levels count from 1. A level beyond the list makes at() throw instead of touching a
        // wrong place.
        Touch(0, Buttons().at(static_cast<std::size_t>(level - 1))->Host().Get<Widget>().ScreenRect().Center());
        Wait(0.05f);
        Lift(0);
        Wait(0.05f);
    }

    /// Puts the hero a few steps short of the spot, facing along it, and walks on until the condition holds.
    bool WalkUntil(sample::Spot spot, const std::function<bool()>& condition, float seconds = 12) {
        // Every walk begins from the same place before the spot, so a second visit approaches it
        // anew wherever the hero stood.
        Hero().Host().SetPose(spot.Ahead(-5), spot.Rotation());
        Wait(0.5f);
        KeyDown(Key::W);
        const bool held = WaitUntil(condition, seconds);
        // The key is let go whether or not the condition came true, so the hero stands still for
        // whatever the test does next. Callers that expect nothing to happen pass a short time and
        // want false.
        KeyUp(Key::W);
        return held;
    }
};

TEST_F(Levels, TheListShowsStarsAndLocksInEitherLanguage) {
    for (const LanguageType language : kLanguages) {
        Start({.Scene = "Menu", .Arrange = [&] { Speak(language); }});
        OpenTheLevelList("menu-levels" + Suffix(language));
        // Reads as level 1 open without stars, then levels 2 and 3 each with a lock.
        EXPECT_EQ(Shown(), "12#3#") << "a fresh profile opens only the first level";
        // Index 1 is level 2. The lock is only a picture, so the button itself is checked too.
        EXPECT_FALSE(Buttons()[1]->Button->Interactable);
        Screenshot("levels-fresh" + Suffix(language));
    }
    for (const LanguageType language : kLanguages) {
        Start({.Scene = "Menu", .Arrange = [&] {
                   Speak(language);
                   LevelsProfile::SetLevelInfo(1, {.StarsCount = 3, .IsAvailable = true});
                   LevelsProfile::SetLevelInfo(2, {.StarsCount = 1, .IsAvailable = true});
               }});
        OpenTheLevelList();
        // Three stars for level 1, one for level 2, and a lock on level 3, for which nothing was
        // stored.
        EXPECT_EQ(Shown(), "1***2*3#");
        Screenshot("levels-stars" + Suffix(language));
    }
}

TEST_F(Levels, APlayedLevelWritesItsStarsWhichTheListKeepsAfterARestart) {
    Start({.Scene = "Menu"});
    OpenTheLevelList();
    TapLevel(2);
    EXPECT_EQ(MApplication::Instance().CurrentLevel, 1) << "a locked level cannot be chosen";
    TapLevel(1);
    // Both conditions are needed: the scene must have changed and its HUD must be up before the
    // hero can be moved.
    ASSERT_TRUE(WaitUntil([] { return Scene::Main().Name() == "Game" && IsShown("MenuButtons/Pause"); }, 20));
    EXPECT_EQ(MApplication::Instance().CurrentLevel, 1);
    const auto& ring = FindObject("LevelStart/Highlight")->Get<LineRenderer>();
    const float drawn = ring.Overrides.GetFloat(kLineProgress, 1);
    Wait(0.3f);
    // Two readings 0.3 seconds apart must differ, which shows movement without fixing a speed.
    EXPECT_NE(ring.Overrides.GetFloat(kLineProgress, 1), drawn) << "the ring round the start draws itself";

    ASSERT_TRUE(WalkUntil(sample::kLevelStart, [] { return IsShown("LevelClock"); }));
    Screenshot("level-run");
    // WalkUntil has released W, so the hero stands while the clock runs past this limit. Only then
    // does he walk on to the finish.
    Wait(The<LevelCourse>().Stages[0].StarTimes[1]);  // too late for two stars
    KeyDown(Key::W);
    ASSERT_TRUE(WaitUntil([] { return IsShown("LevelCompletePage/Card/Again"); }, 12));
    KeyUp(Key::W);
    EXPECT_TRUE(GameplayUtils::OnPause());
    const int stars = LevelsProfile::GetLevelInfo(1).StarsCount;
    EXPECT_EQ(stars, 1) << "a slow run earns one star";
    EXPECT_TRUE(LevelsProfile::GetLevelInfo(2).IsAvailable) << "winning opens the next level";
    Wait(0.5f);
    EXPECT_GT(The<UIParticleSystem>().InFlight(), 3) << "stars spring from the card while the game is paused";
    Screenshot("level-complete");

    Tap("LevelCompletePage/Card/Levels");
    ASSERT_TRUE(WaitUntil([] { return Scene::Main().Name() == "Menu" && IsShown("LevelsPage/Card/Row"); }, 20));
    // With one star this gives "1*23#": level 2 has lost its lock but has no stars yet, and level
    // 3 is still locked.
    const std::string won = "1" + std::string(static_cast<std::size_t>(stars), '*') + "23#";
    EXPECT_EQ(Shown(), won) << "the list opens after the level, with its stars";

    // This start stores nothing beforehand, so the stars can only come from what the run above
    // wrote.
    Start({.Scene = "Menu"});
    OpenTheLevelList();
    EXPECT_EQ(Shown(), won) << "the stars are kept";
}

TEST_F(Levels, FreePlayWalksPastThePostsAndAChosenLevelRunOutOfTimeIsLostAndResetStartsItAgain) {
    Start();
    // Four seconds are ample: at the running speed of about 4.8 a second, the five units to the
    // post take little more than one.
    EXPECT_FALSE(WalkUntil(
        sample::kLevelStart, [] { return IsShown("LevelClock"); }, 4))
        << "free play has no clock";

    Start({.Arrange = [] { MApplication::Instance().LevelChosen = true; }});  // as the list of levels does
    ASSERT_TRUE(WalkUntil(sample::kLevelStart, [] { return IsShown("LevelClock"); }));
    // The hero stopped when the clock appeared, so the time runs out without his reaching the end.
    ASSERT_TRUE(WaitUntil([] { return IsShown("LevelFailedPage/Card/Again"); }, 15)) << "standing still runs out";
    EXPECT_EQ(LevelsProfile::GetLevelInfo(1).StarsCount, 0);
    EXPECT_FALSE(LevelsProfile::GetLevelInfo(2).IsAvailable);
    Wait(0.5f);
    Screenshot("level-failed");

    // Kept to tell the old scene from the new one. The reference turns empty when its course is
    // destroyed; without that condition the wait could end on the pause button of the scene being
    // left.
    const Ref<LevelCourse> before = The<LevelCourse>();
    Tap("LevelFailedPage/Card/Again");
    ASSERT_TRUE(WaitUntil([&] { return !before && IsShown("MenuButtons/Pause"); }, 20)) << "the scene loads again";
    EXPECT_FALSE(IsShown("LevelFailedPage") || IsShown("LevelClock") || GameplayUtils::OnPause());
    ASSERT_TRUE(WalkUntil(sample::kLevelStart, [] { return IsShown("LevelClock"); })) << "the level can be run again";
}

TEST_F(Levels, TheStandOffersContentThatDownloadsFailsOrIsNotThere) {
    for (const LanguageType language : kLanguages) {
        Start({.Arrange = [&] { Speak(language); }});
        // Fetched after each Start, as it belongs to the running game. The first visit leaves its
        // outcome alone and expects success; the later ones set it before the hero arrives.
        auto& download = The<LocalBundleDownload>();
        ASSERT_TRUE(WalkUntil(sample::kDownloadStand, [] { return IsShown("DownloadPage/Question"); }));
        EXPECT_TRUE(GameplayUtils::OnPause());
        Wait(0.4f);
        Screenshot("download-offer" + Suffix(language));

        Tap("Question/Card/Download");
        Wait(download.Duration / 2);
        ASSERT_TRUE(IsShown("DownloadPage/Progress"));
        // Half the duration has passed, so the bar should stand near 0.5. The wide bounds allow
        // for the frames spent on the tap and the waits.
        const float share = FindObject("Progress/Card/Bar")->Get<Slider>().Value();
        EXPECT_GT(share, 0.2f);
        EXPECT_LT(share, 0.8f);
        Screenshot("download-progress" + Suffix(language));

        ASSERT_TRUE(WaitUntil([] { return IsShown("ContentReady"); }, download.Duration));
        EXPECT_FALSE(IsShown("DownloadPage") || GameplayUtils::OnPause()) << "success closes the panel";
        Screenshot("download-done" + Suffix(language));

        download.outcome = LocalBundleDownload::Outcome::Fail;
        EXPECT_FALSE(WalkUntil(
            sample::kDownloadStand, [] { return IsShown("DownloadPage"); }, 1))
            << "the stand waits a while before it offers again";
        // The stand offers again only after its cooldown, so each further visit waits for it
        // first.
        Wait(AssetBundle::DownloadBundleTrigger::Cooldown);
        ASSERT_TRUE(WalkUntil(sample::kDownloadStand, [] { return IsShown("DownloadPage/Question"); }));
        Tap("Question/Card/Download");
        ASSERT_TRUE(WaitUntil([] { return IsShown("DownloadPage/Failed"); }, download.Duration));
        EXPECT_FALSE(IsShown("DownloadPage/Progress"));
        Screenshot("download-failed" + Suffix(language));
        Tap("Failed/Card/Close");
        EXPECT_FALSE(IsShown("DownloadPage") || GameplayUtils::OnPause());

        // Set before the walk, because this outcome shows on arrival: the apology appears in place
        // of the question, with no download started.
        download.outcome = LocalBundleDownload::Outcome::Unavailable;
        Wait(AssetBundle::DownloadBundleTrigger::Cooldown);
        ASSERT_TRUE(WalkUntil(sample::kDownloadStand, [] { return IsShown("DownloadPage/Sorry"); }));
        EXPECT_FALSE(IsShown("DownloadPage/Question"));
        Screenshot("download-sorry" + Suffix(language));
        Tap("Sorry/Card/Close");
        EXPECT_FALSE(GameplayUtils::OnPause());
    }
}

}  // namespace
}  // namespace test
