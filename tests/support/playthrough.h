#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/input/key.h"
#include "engine/math/geometry.h"
#include "engine/reflect/enum.h"
#include "engine/scene/scene.h"
#include "game/localization/localization_manager.h"
#include "tests/support/engine_test.h"

namespace test {

/// Plays the real sample content headless, on a data folder of its own. A test may arrange its start, and from there
/// acts as a player would. Any logged error, or any name that the content lacks, fails it.
class Playthrough : public testing::Test {
protected:
    static constexpr engine::Vec2 kScreenSize{960, 540};

    struct Setup {
        /// Empty is the scene that the app starts in.
        std::string Scene = "Game";
        /// Whether interstitials interrupt play, as they do for a player.
        bool Ads = false;
        std::uint64_t Seed = 1;
        /// UTC; empty is the repeatable start date of headless runs.
        std::optional<engine::DateTime> StartDate;
        /// Empty is the sample content in the build folder.
        std::string ContentFolder;
        /// Whether the consent card is still to be answered, as on a first start: until then no ad or analytics run.
        bool Consent = false;
        /// Whether the news of this version are still unseen, as after an update.
        bool News = false;
        /// Whether the device is still to be measured, as on a fresh install.
        bool Benchmark = false;
        /// Whether the tutorial is still to be played, as on a first start.
        bool Tutorial = false;
        /// Whether today's daily reward is still to be claimed, so that the game opens it as it starts.
        bool DailyReward = false;
        /// Whether the menu's privacy confirmation is still to be given, as on a first start once the device is
        /// measured.
        bool Privacy = false;
        /// Whether the game may still ask for a rating at its start, as until the player has given it a good one.
        bool RatePrompt = false;
        /// Whether the hero owns flight, the rope and wall climbing with each in its slot, as a player who has bought
        /// them in the shop; a new player has none of them. Only a profile with no loadout and no purchase for gems yet
        /// is given them: later starts keep the saves as they are.
        bool Powers = true;
        /// Runs with the saves open, before the scene loads.
        std::function<void()> Arrange;
    };

    /// The start of a fresh install: the app's first scene, with nothing written into the data folder beforehand.
    static Setup AsInstalled() {
        return {.Scene = "",
                .Ads = true,
                .Consent = true,
                .News = true,
                .Benchmark = true,
                .Tutorial = true,
                .DailyReward = true,
                .Privacy = true,
                .RatePrompt = true,
                .Powers = false};
    }

    void TearDown() override;

    /// Starts the app and runs its first frame. A second call quits first, and keeps the saves.
    void Start(const Setup& setup);
    void Start() { Start(Setup{}); }
    void Quit() { app_.reset(); }

    /// Real seconds.
    void Wait(float seconds);
    /// Runs frames until the condition holds, and tells whether it did in time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

    static void KeyDown(engine::Key key);
    static void KeyUp(engine::Key key);
    /// Holds the key for that long, and runs the frame that sees it released.
    void Press(engine::Key key, float seconds = 0.1f);
    static void MoveMouse(engine::Vec2 pixels);

    /// Widgets go by the end of their path. Tapping one that a finger could not reach is an error.
    void Tap(std::string_view path);
    static bool IsShown(std::string_view path);
    static engine::Rect ScreenRectOf(std::string_view path);
    static engine::Vec2 CentreOf(std::string_view path) { return ScreenRectOf(path).Center(); }
    /// Puts down or moves a finger from 0 to 8, in pixels from the bottom left.
    static void Touch(int finger, engine::Vec2 position);
    static void Lift(int finger);
    /// Lets a rewarded video that a tap asked for play to its end, and the moment after it that pays.
    void WatchVideo();
    /// Closes the video that a tap asked for before its end.
    void CloseVideoEarly();

    /// Writes "screenshots/<name>.png" into the build folder, when UPTOWN_SCREENSHOTS is set.
    static void Screenshot(const std::string& name);
    /// Lets the page settle and shoots it as "<name>-En" and "<name>-Ru", then goes back to English.
    void ShootInBothLanguages(const std::string& name) {
        using game::LanguageType;
        Wait(0.3f);
        for (const LanguageType language : {LanguageType::En, LanguageType::Ru}) {
            game::LocalizationManager::Instance()->ChangeLanguage(language);
            Wait(0.1f);
            Screenshot(fmt::format("{}-{}", name, engine::EnumName(language)));
        }
        game::LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);
    }

    /// The first active component of that type. Throws when there is none.
    template <class T>
    static T& The() {
        return *engine::FindInScenes<T>();
    }

    /// Takes the logged errors, so that they do not fail the test.
    std::vector<std::string> Errors() { return log_.Take(engine::LogLevel::Error); }
    /// Takes the reports of names that the content lacks, so that they do not fail the test.
    std::vector<std::string> Gaps() { return TakeGaps(log_); }

    TempFolder data_;
    engine::LogCapture log_;

private:
    std::optional<engine::App> app_;
};

/// The folder of the programs and the sample content.
std::string BuildFolder();

}  // namespace test
