/*
 * Builds the level list on creation and carries the chosen level over to the game scene. Each
 * button gets a callback to SelectLevel, which records the choice in MApplication, opens the
 * loading panel and schedules LoadLevel. Whether a level is open comes from LevelsProfile.
 */
#include "game/core/levels/level_select_manager.h"

#include "engine/content/scenes.h"
#include "engine/reflect/description.h"
#include "game/core/globals/game_manager.h"
#include "game/core/levels/level_button_controller.h"
#include "game/core/shell/m_application.h"

namespace game {
namespace {

constexpr int kFirstLevel = 1;
constexpr float kLoadDelay = 0.5f;  ///< seconds

}  // namespace

ENGINE_TYPE(LevelSelectManager);

void LevelSelectManager::Describe(Description<LevelSelectManager>& type) {
    type.Field("MenuPanelManager", &LevelSelectManager::MenuPanelManager)
        .Field("LoadingPanel", &LevelSelectManager::LoadingPanel)
        .Field("LevelButtonPrefab", &LevelSelectManager::LevelButtonPrefab)
        .Field("LevelsCount", &LevelSelectManager::LevelsCount)
        .Method("SelectLevel", &LevelSelectManager::SelectLevel);
}

void LevelSelectManager::OnCreate() {
    // A level with no record reads as unavailable, so a new profile would have nothing to play.
    // The first level is opened before the buttons are made, because each takes its record as it
    // is set up, and before the prefab check, so it happens even without a list.
    if (LevelInfo first = LevelsProfile::GetLevelInfo(kFirstLevel); !first.IsAvailable) {
        first.IsAvailable = true;
        LevelsProfile::SetLevelInfo(kFirstLevel, first);
    }
    if (!LevelButtonPrefab) return;
    for (int level = kFirstLevel; level <= LevelsCount; ++level) AddButton(level);
}

void LevelSelectManager::AddButton(int level) {
    Object& button = LevelButtonPrefab->Clone(Host());
    button.SetLocalScale(Vec3::One());
    button.Get<LevelButtonController>().Init({this, &LevelSelectManager::SelectLevel},
                                             LevelsProfile::GetLevelInfo(level), level);
    button.SetActive(true);
}

void LevelSelectManager::SelectLevel(int level) {
    if (GameManager::ShowDebugs()) Log::Info("Selected level = {}", level);
    MApplication::Instance().CurrentLevel = level;
    MApplication::Instance().LevelChosen = true;
    MenuPanelManager->OpenPanel(LoadingPanel);
    // The delay leaves the loading panel time to be seen before the scene is replaced.
    CallAfter(kLoadDelay, &LevelSelectManager::LoadLevel);
}

void LevelSelectManager::LoadLevel() {
    engine::Scenes::Load(engine::EnumName(Constants::Scenes::Game));
}

}  // namespace game
