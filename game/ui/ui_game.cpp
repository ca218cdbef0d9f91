/*
 * Runs the HUD of a level from its start to its outcome. OnCreate clears the pause and the
 * completed flag, the setters write to whichever widgets the level has, and Win or Loose lead into
 * Complete. Complete stops play, opens the matching panel and, on a win, hands the stars to
 * RecordStars, which updates the saved levels.
 */
#include "game/ui/ui_game.h"

#include <chrono>
#include <cmath>
#include <thread>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/content/scenes.h"
#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/core/levels/levels_profile.h"
#include "game/core/profile/profile_transaction.h"
#include "game/core/shell/constants.h"
#include "game/core/shell/m_application.h"
#include "game/core/shell/menu_panel_manager.h"
#include "game/player/stat_displays/stat_bar.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/rewards/qwest_complete_view_controller.h"
#include "game/ui/views/winner_stars_controller.h"

namespace game {
namespace {

/// Lets the button's click be heard before its source goes with the scene.
constexpr std::chrono::milliseconds kExitPause{500};
constexpr int kHDScreenshotScale = 2;
constexpr int kSecondsAMinute = 60;

// Kept outside the component so that the static IsCompleted can answer without an instance.
// OnCreate must clear it, or Complete would return at once in the next level.
engine::RunState<bool> isCompleted;

// The sound is optional, but the panel is used unchecked and must be set.
void OpenWithSound(MenuPanelManager& panels, const Ref<engine::Animator>& panel) {
    panels.OpenPanel(panel);
    if (const auto sound = panel->Host().Find<engine::SoundSource>()) sound->Play();
}

}  // namespace

ENGINE_TYPE(UIGame);

void UIGame::Describe(Description<UIGame>& type) {
    type.Field("ScreenshotKey", &UIGame::ScreenshotKey)
        .Field("HDScreenshots", &UIGame::HDScreenshots)
        .Field("PanelManager", &UIGame::PanelManager)
        .Field("LoosePanel", &UIGame::LoosePanel)
        .Field("WinPanel", &UIGame::WinPanel)
        .Field("Timer", &UIGame::Timer)
        .Field("Score", &UIGame::Score)
        .Field("ProgeressBar", &UIGame::ProgeressBar)
        .Field("HpBar", &UIGame::HpBar)
        .Field("pn_stamina", &UIGame::pn_stamina)
        .Field("pn_bonus", &UIGame::pn_bonus)
        .Field("questCompleteUI", &UIGame::questCompleteUI)
        .Method("Pause", &UIGame::Pause)
        .Method("Resume", &UIGame::Resume)
        .Method("ExitInMenu", &UIGame::ExitInMenu)
        .Method("Win", &UIGame::Win)
        .Method("Loose", &UIGame::Loose)
        .Method("GetIt_Bonus", &UIGame::GetIt_Bonus)
        .Method("no_bonus", &UIGame::no_bonus)
        .Method("Get_stamina", &UIGame::Get_stamina);
}

bool UIGame::IsCompleted() {
    return *isCompleted;
}

void UIGame::OnCreate() {
    // Complete leaves the game paused and ExitInMenu does not resume it, so a new scene has to
    // start by lifting the pause.
    GameplayUtils::ResumeGame();
    *isCompleted = false;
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
    // Blocks the calling thread for the whole pause; the menu starts to load only afterwards.
    std::this_thread::sleep_for(kExitPause);
    engine::Scenes::Load(engine::EnumName(Constants::Scenes::Menu));
}

void UIGame::Complete(bool won, int starsCount) {
    // The exchange sets the flag and reads its old value in one step, so only the first outcome
    // counts: a loss reported after a win changes nothing.
    if (std::exchange(*isCompleted, true)) return;
    GameplayUtils::PauseGame();
    if (!won) return OpenWithSound(*PanelManager, LoosePanel);

    OpenWithSound(*PanelManager, WinPanel);
    if (const auto stars = WinPanel->Host().Find<WinnerStarsController>()) stars->SetStarts(starsCount);
    RecordStars(starsCount);
}

// A replay can raise the saved stars but not lower them: 2 stars over a saved 3 leave the 3 in
// place.
void UIGame::RecordStars(int starsCount) const {
    const int level = MApplication::Instance().CurrentLevel;
    LevelInfo played = LevelsProfile::GetLevelInfo(level);
    if (played.StarsCount < starsCount) {
        played.StarsCount = starsCount;
        LevelsProfile::SetLevelInfo(level, played);
    }
    // Written only while the next level is closed, because the fresh entry has 0 stars and would
    // wipe those already earned there.
    if (!LevelsProfile::GetLevelInfo(level + 1).IsAvailable) LevelsProfile::SetLevelInfo(level + 1, {0, true});
}

void UIGame::SetProgress(float progress) {
    if (ProgeressBar) ProgeressBar->SetValue(progress);
}

void UIGame::SetHP(float health) {
    if (HpBar) HpBar->SetValue(health);
}

void UIGame::SetTime(float seconds) {
    if (!Timer) return;
    // Works in whole tenths, rounded down, so that all parts of the text come from one number:
    // 75.28 s gives 752 tenths, then 75 whole seconds, shown as 01:15.2. Minutes wrap after an
    // hour, so 3600 s shows as 00:00.0.
    const int tenths = engine::ToInt(std::floor(seconds * 10));
    const int whole = tenths / 10;
    Timer->Text =
        fmt::format("{:02}:{:02}.{}", whole / kSecondsAMinute % kSecondsAMinute, whole % kSecondsAMinute, tenths % 10);
}

void UIGame::SetScore(int score) {
    if (Score) Score->Text = std::to_string(score);
}

void UIGame::GetIt_Bonus() {
    // Lives until the method returns, so the gems are added within its scope.
    const ProfileTransaction payment;
    PlayerInfoManager::Add(PlayerInfoType::Gems, kBonusGems);
    no_bonus();
}

void UIGame::no_bonus() {
    if (pn_bonus) pn_bonus->SetActive(false);
}

void UIGame::Get_stamina() {
    StatBar::Full();
    if (pn_stamina) pn_stamina->SetActive(false);
}

}  // namespace game
