#pragma once

#include <vector>

#include "game/core/shell/load_scene_controller.h"
#include "game/core/shell/menu_panel_manager.h"

namespace game {

/// The menu scene's panels, by their place in `UIMenu::m_UI_PanelList`.
enum class StateMenu { BUYGEM, SETTING, CREDITS, DAILY, SHOP, UPGRADES, COMMINGSOON, RATE };

/// Switches the menu's panels, asks for a rating at each visit in the second session, and asks the menu's two
/// questions: whether to start anew, and whether to leave.
class UIMenu : public Component {
public:
    static constexpr int kRateSession = 2;

    std::vector<Ref<Object>> m_UI_PanelList;
    Ref<Object> ButtonBack;
    Ref<MenuPanelManager> PanelManager;
    Ref<LoadSceneController> SceneController;
    Ref<engine::Animator> LoadingPanel;

    StateMenu State() const { return stateMenu; }

    void OnClickPanel(StateMenu state);
    void ShowPanel(StateMenu state);
    /// Closes whichever panel is open. The back button stays as it is.
    void OnClickDeActivePanel();
    void StartNewGame();
    void CloseApplication();

    static void Describe(Description<UIMenu>& type);

private:
    void OnStart() override { ShowRate(); }

    void ShowRate();
    void ResetAndPlay();
    void HideAllPanels();

    StateMenu stateMenu = StateMenu::BUYGEM;
};

}  // namespace game
