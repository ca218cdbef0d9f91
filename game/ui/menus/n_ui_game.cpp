/*
 * Runs the in-game menu from one table that ties each page to its panel and side effects. A click
 * goes through OnClickSwitchUI to the ads manager, whose callback stops auto-run and calls
 * ProcessSwitchUI; that looks the page up, hides the HUD and leaves one panel active through
 * ShowOnly. The state None goes to BackAllPanel instead, which returns to the main panel. OnStart
 * publishes the menu in Config and asks for the banner.
 */
#include "game/ui/menus/n_ui_game.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "engine/scene/runtime.h"
#include "game/camera_input/widgets/auto_run_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/shop/shop_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/config.h"

namespace game {
namespace {

constexpr int kNoShopOpening = -1;

struct Page {
    StateUI state;
    // A pointer to member rather than a panel, so the table can be constexpr and still be applied
    // to the allUI of a running menu.
    Ref<engine::Animator> AllUI::*panel;
    bool showsBackButton = true;
    bool hidesBanner = false;
    /// What the shop's listeners are told, as if the shop had opened.
    int shopOpening = kNoShopOpening;
};

// Achievment has no row, so asking for it changes nothing.
constexpr Page kPages[] = {
    {StateUI::Main, &AllUI::UIMainPanel, false, false, 1},
    {StateUI::Map, &AllUI::UIMap, false},
    {StateUI::Setting, &AllUI::UISettingsPanel},
    {StateUI::Quets, &AllUI::UIQuestPanel},
    {StateUI::Shop, &AllUI::UIShopPanel, true, true},
    {StateUI::Upgrade, &AllUI::UIUpgradePanel, true, true, 2},
    {StateUI::Daily, &AllUI::UIDailyReward},
    {StateUI::Credits, &AllUI::UICreditsPanel},
    {StateUI::CommingSoon, &AllUI::UICommingSoonPanel},
};

}  // namespace

void AllUI::Describe(Description<AllUI>& type) {
    type.Field("UIMainPanel", &AllUI::UIMainPanel)
        .Field("UIMap", &AllUI::UIMap)
        .Field("UISettingsPanel", &AllUI::UISettingsPanel)
        .Field("UIQuestPanel", &AllUI::UIQuestPanel)
        .Field("UIShopPanel", &AllUI::UIShopPanel)
        .Field("UIUpgradePanel", &AllUI::UIUpgradePanel)
        .Field("UIDailyReward", &AllUI::UIDailyReward)
        .Field("UICreditsPanel", &AllUI::UICreditsPanel)
        .Field("UICommingSoonPanel", &AllUI::UICommingSoonPanel);
}

ENGINE_TYPE(N_UIGame);

void N_UIGame::Describe(Description<N_UIGame>& type) {
    type.Field("allUI", &N_UIGame::allUI)
        .Field("PanelButton", &N_UIGame::PanelButton)
        .Field("BackMenu", &N_UIGame::BackMenu)
        .Field("Player", &N_UIGame::Player)
        .Field("shopManager", &N_UIGame::shopManager)
        .Method("OnClickSwitchUI", &N_UIGame::OnClickSwitchUI)
        .Method("ProcessSwitchUI", &N_UIGame::ProcessSwitchUI)
        .Method("BackAllPanel", &N_UIGame::BackAllPanel)
        .Method("OnClickResume", &N_UIGame::OnClickResume)
        .Method("PannelPause", &N_UIGame::PannelPause)
        .Method("ResetSaves", &N_UIGame::ResetSaves)
        .Method("ExitApplication", &N_UIGame::ExitApplication);
}

void N_UIGame::OnStart() {
    Config::n_UIGame = this;
    AdsManager::Instance()->ShowBanner();
}

void N_UIGame::OnClickSwitchUI(StateUI page) {
    const auto turn = [this, page] {
        if (const Ref<AutoRunManager> autoRun = AutoRunManager::Instance()) autoRun->StopAutoRun();
        ProcessSwitchUI(page);
    };
    // The placement carries the page being left, since stateUI changes only once the callback
    // runs: going from Map to Shop asks for "FA_Map".
    AdsManager::Instance()->ShowAdUnit({this, turn}, "FA_" + engine::EnumName(stateUI));
}

void N_UIGame::ProcessSwitchUI(StateUI state) {
    if (state == StateUI::None) return BackAllPanel();
    const auto page =
        std::find_if(std::begin(kPages), std::end(kPages), [&](const Page& p) { return p.state == state; });
    if (page == std::end(kPages)) return;

    stateUI = state;
    Player->SetActive(false);
    // Raised before the panels change. Main passes 1 and Upgrade 2; the Shop row keeps
    // kNoShopOpening, so nothing is raised for it here.
    if (page->shopOpening != kNoShopOpening && shopManager) shopManager->ShopOpeningEvent.Raise(page->shopOpening);
    ShowOnly(allUI.*page->panel);
    // The button is only turned on here; BackAllPanel turns it off.
    if (page->showsBackButton) BackMenu->SetActive(true);
    if (page->hidesBanner) AdsManager::Instance()->HideBanner();
}

void N_UIGame::BackAllPanel() {
    // The state becomes None, not Main, although the main panel is shown. The HUD stays as it was
    // until OnClickResume.
    stateUI = StateUI::None;
    BackMenu->SetActive(false);
    ShowOnly(allUI.UIMainPanel);
    AdsManager::Instance()->ShowBanner();
}

void N_UIGame::ResetSaves() {
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
}

void N_UIGame::ExitApplication() {
    engine::Runtime::RequestQuit();
}

void N_UIGame::ShowOnly(Ref<engine::Animator> shown) {
    for (const Page& page : kPages) {
        // Panels that the content lacks are skipped. If the wanted panel is itself empty, the
        // others are still hidden and none is shown.
        if (const Ref<engine::Animator> panel = allUI.*page.panel) panel->Host().SetActive(panel == shown);
    }
    if (const auto click = Host().Find<engine::SoundSource>(); click && click->IsLive()) click->Play();
}

}  // namespace game
