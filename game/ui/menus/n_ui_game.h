#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class ShopManager;

/// The pages of the in-game menu. The names are part of the ad placements.
enum class StateUI { None, Main, Map, Setting, Quets, Achievment, Shop, Upgrade, Daily, Credits, CommingSoon };

/// The panel of each page. One that the content lacks stays empty.
struct AllUI {
    Ref<engine::Animator> UIMainPanel;
    Ref<engine::Animator> UIMap;
    Ref<engine::Animator> UISettingsPanel;
    Ref<engine::Animator> UIQuestPanel;
    Ref<engine::Animator> UIShopPanel;
    Ref<engine::Animator> UIUpgradePanel;
    Ref<engine::Animator> UIDailyReward;
    Ref<engine::Animator> UICreditsPanel;
    Ref<engine::Animator> UICommingSoonPanel;

    static void Describe(Description<AllUI>& type);
};

/// The in-game menu: shows one page at a time, and passes every change of page through the interstitial gate.
class N_UIGame : public Component {
public:
    AllUI allUI;
    Ref<Object> PanelButton;  ///< the HUD's buttons that open the menu
    Ref<Object> BackMenu;     ///< the back button of the sub-pages
    Ref<Object> Player;       ///< the HUD, which a page hides
    /// Hears that the main page or the upgrades opened, as if the shop had.
    Ref<ShopManager> shopManager;

    StateUI State() const { return stateUI; }

    /// Goes to a page by way of the ad gate. None leads back from a sub-page to the main one.
    void OnClickSwitchUI(StateUI page);
    void ProcessSwitchUI(StateUI state);
    void BackAllPanel();

    /// Shows the HUD again. The resume button's other wires close the page and restart time.
    void OnClickResume() { Player->SetActive(true); }
    void PannelPause(bool active) { PanelButton->SetActive(active); }
    /// Starts anew, keeping the settings.
    void ResetSaves();
    void ExitApplication();

    static void Describe(Description<N_UIGame>& type);

private:
    void OnStart() override;

    void ShowOnly(Ref<engine::Animator> panel);

    StateUI stateUI = StateUI::None;
};

}  // namespace game
