/*
 * Pauses play by setting the time scale to 0, which is also what OnPause goes by, and saves
 * screenshots under a name made of size and local time.
 */
#include "game/core/globals/gameplay_utils.h"

#include "engine/render/graphics.h"
#include "engine/scene/runtime.h"
#include "engine/scene/screen.h"
#include "game/core/globals/sound_manager.h"

namespace game {
namespace {

using engine::Screen;

engine::RunState<std::optional<float>> scaleBeforePause;

std::string ScreenshotPath() {
    const auto now = engine::Calendar::LocalNow().Split();
    // Turns 0..23 into a 12-hour clock: 0 gives 11 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 = 1.
    const int clockHour = (now.Hour + 11) % 12 + 1;
    const std::string& folder = engine::Runtime::Settings().DataFolder;
    return fmt::format("{}/screen-{}x{}-{:02}{:02}{:02}-{:02}{:02}{:02}.png", folder.empty() ? "." : folder,
                       Screen::Width(), Screen::Height(), now.Year % 100, now.Month, now.Day, clockHour, now.Minute,
                       now.Second);
}

}  // namespace

bool GameplayUtils::OnPause() {
    return Time::Scale() == 0;
}

void GameplayUtils::PauseGame() {
    // A second pause must not store the 0 set by the first, or resuming would leave time stopped.
    if (!OnPause()) *scaleBeforePause = Time::Scale();
    Time::SetScale(0);
    SoundManager::Instance()->SetGameSoundMuted(true);
}

void GameplayUtils::ResumeGame() {
    SoundManager::Instance()->SetGameSoundMuted(false);
    Time::SetScale(scaleBeforePause->value_or(1));
}

void GameplayUtils::PerformScreenshot(int superSize) {
    // The default of 0 counts as 1, the screen's own size.
    const int factor = std::max(superSize, 1);
    const std::string path = ScreenshotPath();
    engine::Graphics::CaptureApart(Screen::Width() * factor, Screen::Height() * factor).SavePng(path);
    Log::Info("Screenshot saved to location: {}", path);
}

}  // namespace game
