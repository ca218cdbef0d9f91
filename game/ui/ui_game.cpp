#include "game/ui/ui_game.h"

#include <chrono>
#include <thread>

#include "engine/content/scenes.h"
#include "engine/input/input.h"
#include "engine/reflect/description.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/core/shell/constants.h"
#include "game/player/stat_displays/stat_bar.h"

namespace game {
namespace {

/// Lets the button's click be heard before its source goes with the scene.
constexpr std::chrono::milliseconds kExitPause{500};
constexpr int kHDScreenshotScale = 2;

}  // namespace

ENGINE_TYPE(UIGame);

void UIGame::Describe(Description<UIGame>& type) {
    type.Field("ScreenshotKey", &UIGame::ScreenshotKey)
        .Field("HDScreenshots", &UIGame::HDScreenshots)
        .Field("pn_stamina", &UIGame::pn_stamina)
        .Method("Pause", &UIGame::Pause)
        .Method("Resume", &UIGame::Resume)
        .Method("ExitInMenu", &UIGame::ExitInMenu)
        .Method("Get_stamina", &UIGame::Get_stamina);
}

void UIGame::OnCreate() {
    GameplayUtils::ResumeGame();
    Register();
}

void UIGame::OnFrame() {
    if (engine::Input::WasPressed(ScreenshotKey))
        GameplayUtils::PerformScreenshot(HDScreenshots ? kHDScreenshotScale : 1);
}

void UIGame::Pause() {
    OnPausePanelOpen.Raise();
    GameplayUtils::PauseGame();
}

void UIGame::Resume() {
    GameplayUtils::ResumeGame();
}

void UIGame::ExitInMenu() {
    OnExitInMenu.Raise();
    std::this_thread::sleep_for(kExitPause);
    engine::Scenes::Load(engine::EnumName(Constants::Scenes::Menu));
}

void UIGame::Get_stamina() {
    StatBar::Full();
    if (pn_stamina) pn_stamina->SetActive(false);
}

}  // namespace game
