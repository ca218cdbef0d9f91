#include "game/ui/menus/ui_menu.h"

#include "engine/reflect/description.h"
#include "game/ui/menus/universal_yes_no_panel.h"

namespace game {

ENGINE_TYPE(UIMenu);

void UIMenu::Describe(Description<UIMenu>& type) {
    type.Field("PanelManager", &UIMenu::PanelManager)
        .Field("SceneController", &UIMenu::SceneController)
        .Field("LoadingPanel", &UIMenu::LoadingPanel)
        .Method("StartNewGame", &UIMenu::StartNewGame)
        .Method("CloseApplication", &UIMenu::CloseApplication);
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
    PanelManager->ResetSaves();
    PanelManager->OpenPanel(LoadingPanel);
    SceneController->Load();
}

}  // namespace game
