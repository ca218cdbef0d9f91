/*
 * Runs the sample app without a window and lets a test act as its player. Start prepares the
 * saves, loads the scene and runs one frame; from then on keys and fingers go into the input feed,
 * and take effect as Wait, WaitUntil or Press run frames. The data folder belongs to the test and
 * not to the app, so a second Start finds the saves of the first. TearDown turns whatever is left
 * in the log into failures.
 */
#include "tests/support/playthrough.h"

#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/app/actor.h"
#include "engine/base/files.h"
#include "engine/input/input_feed.h"
#include "engine/services/ads.h"
#include "engine/services/device.h"
#include "engine/storage/preferences.h"
#include "engine/ui/widget_search.h"
#include "game/core/profile/base_profile.h"
#include "game/core/shell/consent.h"
#include "game/core/shell/privacy_view_controller.h"
#include "game/ui/menus/new_content_info_view.h"
#include "sample/arsenal/items.h"

namespace test {

using engine::Actor;
using engine::InputFeed;
using engine::Key;
using engine::Runtime;
using engine::Vec2;

constexpr float kAfterVideo = 1.2f;  ///< real seconds until a video pays, and the next one has loaded

std::string BuildFolder() {
    // The link leads to the running program, so the folder does not depend on where the test was
    // started from.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void Playthrough::TearDown() {
    // Quitting first lets errors from the shutdown reach the log before it is read.
    Quit();
    // Equal errors are counted together, so that one logged in each of 300 frames makes one
    // failure and not 300.
    std::map<std::string, int> counts;
    for (const std::string& error : Errors()) ++counts[error];
    for (const auto& [error, count] : counts) ADD_FAILURE() << "logged " << count << " times: " << error;
    for (const std::string& gap : Gaps()) ADD_FAILURE() << gap;
}

void Playthrough::Start(const Setup& setup) {
    Quit();
    // Written before the app is made, so that the file is there from its start.
    if (!setup.Ads) engine::WriteFile(data_ / "remote.json", R"({"fullads_enable": 0})");
    const std::string content = setup.ContentFolder.empty() ? BuildFolder() + "/content" : setup.ContentFolder;
    app_.emplace(engine::AppOptions{.ContentFolder = content,
                                    .DataFolder = data_.Path(),
                                    .Scene = setup.Scene,
                                    .Width = static_cast<int>(kScreenSize.x),
                                    .Height = static_cast<int>(kScreenSize.y),
                                    .Headless = true,
                                    .Seed = setup.Seed,
                                    .StartDate = setup.StartDate});
    // As the profile keeps them, so that this library needs no game code: JSON text under the profile's prefix.
    const auto profileKey = [](std::string_view name) {
        return std::string(game::BaseProfile::SerializationPrefix).append(name);
    };
    // From here on a flag that is false stores the answer as already given, while a true one
    // writes nothing and leaves what the saves hold.
    if (!setup.Consent) engine::Preferences::SetInt(game::Consent::kAcceptedKey, 1);
    if (!setup.News) {
        // The version is stored as a JSON string and so needs its own quotes, unlike the bare true
        // below.
        engine::Preferences::SetString(profileKey(game::NewContentInfoView::VersionSaveKey),
                                       fmt::format("\"{}\"", engine::Device::Version()));
    }
    if (!setup.Benchmark) engine::Preferences::SetString(profileKey("PerformanceDetected"), "true");
    if (!setup.Privacy) engine::Preferences::SetString(profileKey(game::PrivacyViewController::kConfirmedKey), "true");
    if (!setup.Tutorial) {
        engine::Preferences::SetInt("finishedTutorial", 1);
        engine::Preferences::SetInt("canOpenCar", 1);
    }
    if (!setup.DailyReward) engine::Preferences::SetInt("claimed", 1);
    if (!setup.RatePrompt) engine::Preferences::SetInt("Rate_Game", 1);
    // Either key shows that an earlier start or the game has saved these already, and writing them
    // again would undo what the player has changed since.
    const bool fresh = !engine::Preferences::Has(profileKey("Loadout")) &&
                       !engine::Preferences::Has(profileKey("GemsBoughtItemsKeysLength"));
    if (setup.Powers && fresh) {
        // Bought for gems, and slotted: flight and the rope are active powers, wall climbing a passive one.
        const int powers[] = {sample::kFlightId, sample::kRopeId, sample::kWallClimbId};
        // The purchases are two parallel lists with one entry for each index. After the prefix,
        // GemsBoughtItemsKeysLength is 3 and GemsBoughtItemsKeys0 to GemsBoughtItemsKeys2 hold the
        // ids; the Values list has the same length and a 1 at each index.
        for (const char* table : {"GemsBoughtItemsKeys", "GemsBoughtItemsValues"}) {
            engine::Preferences::SetString(profileKey(fmt::format("{}Length", table)),
                                           std::to_string(std::size(powers)));
            for (std::size_t index = 0; index < std::size(powers); ++index) {
                const bool isKeys = std::string_view(table).ends_with("Keys");
                engine::Preferences::SetString(profileKey(fmt::format("{}{}", table, index)),
                                               std::to_string(isKeys ? powers[index] : 1));
            }
        }
        // Doubled braces are how the format string writes a plain one. Flight and the rope take
        // the first two of three active slots, wall climbing the first of five passive ones, and
        // the rest hold 0.
        engine::Preferences::SetString(
            profileKey("Loadout"), fmt::format(R"({{"ActiveSuperpowers":[{},{},0],"PasiveSuperpowers":[{},0,0,0,0]}})",
                                               sample::kFlightId, sample::kRopeId, sample::kWallClimbId));
    }
    // Comes after the defaults, so that a test can overwrite any of them, and before the scene
    // loads and reads them.
    if (setup.Arrange) setup.Arrange();
    app_->LoadFirstScene();
    app_->RunFrame();
}

void Playthrough::Wait(float seconds) {
    // Before Start there is no app, and value() throws instead of reading an empty optional.
    Actor(app_.value()).Wait(seconds);
}

bool Playthrough::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The limit is a number of frames and not clock time, so a slow machine does not shorten it. A
    // condition that holds already runs no frame.
    for (int left = engine::RoundToInt(seconds / Runtime::kFrameSeconds); !condition(); --left) {
        if (left == 0) return false;
        app_.value().RunFrame();
    }
    return true;
}

void Playthrough::KeyDown(Key key) {
    InputFeed::SetKey(key, true);
}

void Playthrough::KeyUp(Key key) {
    InputFeed::SetKey(key, false);
}

void Playthrough::Press(Key key, float seconds) {
    KeyDown(key);
    // At least one frame passes, or a press of zero seconds could be released before any frame had
    // seen it.
    Wait(std::max(seconds, Runtime::kFrameSeconds));
    KeyUp(key);
    Wait(Runtime::kFrameSeconds);
}

void Playthrough::MoveMouse(Vec2 pixels) {
    InputFeed::MoveMouse(kScreenSize / 2, pixels);
}

void Playthrough::Tap(std::string_view path) {
    Actor(app_.value()).Tap(path);
}

bool Playthrough::IsShown(std::string_view path) {
    return !engine::ShownWidgets(path).empty();
}

engine::Rect Playthrough::ScreenRectOf(std::string_view path) {
    const auto shown = engine::ShownWidgets(path);
    // Throws rather than giving an empty rectangle, which would send a touch to the wrong place.
    // When several shown widgets match the path, the first counts.
    if (shown.empty()) throw engine::Error("no widget {} is shown", path);
    return shown.front()->ScreenRect();
}

void Playthrough::Touch(int finger, Vec2 position) {
    InputFeed::PutFinger(finger, position);
}

void Playthrough::Lift(int finger) {
    InputFeed::LiftFinger(finger);
}

void Playthrough::WatchVideo() {
    // The start must be seen first: before the video is up nothing covers the game, and the next
    // wait would pass at once. A failed assertion leaves only this method, and the calling test
    // goes on.
    ASSERT_TRUE(WaitUntil([] { return engine::Ads::OnScreen().has_value(); }, 2)) << "no video began";
    ASSERT_TRUE(WaitUntil([] { return !engine::Ads::CoversGame(); }, 5));
    Wait(kAfterVideo);
}

void Playthrough::CloseVideoEarly() {
    ASSERT_TRUE(WaitUntil([] { return engine::Ads::OnScreen().has_value(); }, 2)) << "no video began";
    // Pressed only once the video is on the screen, since before that Escape would go to the game.
    Press(Key::Escape);
    ASSERT_TRUE(WaitUntil([] { return !engine::Ads::CoversGame(); }, 2));
    Wait(kAfterVideo);
}

void Playthrough::Screenshot(const std::string& name) {
    // Returns before touching the disk, so tests can ask for pictures freely at no cost in a
    // normal run.
    if (!std::getenv("UPTOWN_SCREENSHOTS")) return;
    const std::string folder = BuildFolder() + "/screenshots";
    std::filesystem::create_directories(folder);
    Actor::Screenshot(folder + "/" + name + ".png");
}

}  // namespace test
