#pragma once

#include "game/core/shell/load_scene_controller.h"
#include "game/core/shell/menu_panel_manager.h"

namespace game {

/// Asks the menu's two questions: whether to start anew, and whether to leave.
class UIMenu : public Component {
public:
    Ref<MenuPanelManager> PanelManager;
    Ref<LoadSceneController> SceneController;
    Ref<engine::Animator> LoadingPanel;

    void StartNewGame();
    void CloseApplication();

    static void Describe(Description<UIMenu>& type);

private:
    void ResetAndPlay();
};

}  // namespace game
