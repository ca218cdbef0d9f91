#pragma once

#include "game/core/shell/menu_panel_manager.h"

namespace game {

/// Fills its object with a button for each level, and starts the chosen one.
class LevelSelectManager : public Component {
public:
    Ref<game::MenuPanelManager> MenuPanelManager;
    Ref<engine::Animator> LoadingPanel;
    Ref<Object> LevelButtonPrefab;
    int LevelsCount = 0;

    void SelectLevel(int level);
    void LoadLevel();

    static void Describe(Description<LevelSelectManager>& type);

private:
    void OnCreate() override;

    void AddButton(int level);
};

}  // namespace game
