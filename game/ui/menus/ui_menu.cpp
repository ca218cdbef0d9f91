/*
 * Shows one menu panel at a time and puts a yes/no question before a new game or quitting.
 * OnClickPanel and ShowRate both go through ShowPanel, which hides the whole list before turning
 * on the wanted panel. Agreeing to a new game runs ResetAndPlay.
 */
#include "game/ui/menus/ui_menu.h"

#include "engine/reflect/description.h"
#include "engine/storage/preferences.h"
#include "game/kit/universal_yes_no_panel.h"
#include "game/services/ads/ads_manager.h"

namespace game {
ENGINE_TYPE(UIMenu);

void UIMenu::Describe(Description<UIMenu>& type) {
    type.Field("m_UI_PanelList", &UIMenu::m_UI_PanelList)
        .Field("ButtonBack", &UIMenu::ButtonBack)
        .Field("PanelManager", &UIMenu::PanelManager)
        .Field("SceneController", &UIMenu::SceneController)
        .Field("LoadingPanel", &UIMenu::LoadingPanel)
        .Method("OnClickPanel", &UIMenu::OnClickPanel)
        .Method("OnClickDeActivePanel", &UIMenu::OnClickDeActivePanel)
        .Method("StartNewGame", &UIMenu::StartNewGame)
        .Method("CloseApplication", &UIMenu::CloseApplication);
}

void UIMenu::ShowRate() {
    // The test is for equality, so later sessions do not ask again. Calling ShowPanel directly
    // leaves stateMenu unchanged.
    if (engine::Preferences::GetInt("Session") == kRateSession) ShowPanel(StateMenu::RATE);
}

void UIMenu::OnClickPanel(StateMenu state) {
    stateMenu = state;
    ShowPanel(state);
}

void UIMenu::ShowPanel(StateMenu state) {
    if (ButtonBack) ButtonBack->SetActive(true);
    HideAllPanels();
    // The state's value is the index, so the list must follow the order of StateMenu.
    engine::At(m_UI_PanelList, static_cast<int>(state))->SetActive(true);
}

void UIMenu::OnClickDeActivePanel() {
    HideAllPanels();
    AdsManager::Instance()->ShowBanner();
}

void UIMenu::HideAllPanels() {
    for (const Ref<Object>& panel : m_UI_PanelList) {
        if (panel) panel->SetActive(false);
    }
}

void UIMenu::StartNewGame() {
    UniversalYesNoPanel::Instance()->DisplayOffer(
        {"START A NEW GAME?", "All progress will be lost.", {this, &UIMenu::ResetAndPlay}});
}

void UIMenu::CloseApplication() {
    UniversalYesNoPanel::Instance()->DisplayOffer(
        {"EXIT GAME", "Are you sure?", {PanelManager.Get(), &MenuPanelManager::ExitApplication}});
}

void UIMenu::ResetAndPlay() {
    // The saves are reset before the scene loads, so that it does not start from the old progress.
    PanelManager->ResetSaves();
    PanelManager->OpenPanel(LoadingPanel);
    SceneController->Load();
}

}  // namespace game
