/*
 * Swaps a menu's panels and settles which one comes first. MenuPreSetter may change FirstOpen in
 * OnCreate, ahead of OnStart, where MenuPanelManager opens it. Later changes go through OpenPanel
 * or SwitchPanel, and both end in Replace, which keeps currentPanel_ on the panel shown.
 */
#include "game/core/shell/menu_panel_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "engine/scene/runtime.h"
#include "game/core/profile/base_profile.h"
#include "game/core/shell/m_application.h"

namespace game {

ENGINE_TYPE(MenuPanelManager);

void MenuPanelManager::Describe(Description<MenuPanelManager>& type) {
    type.Field("FirstOpen", &MenuPanelManager::FirstOpen)
        .Method("OpenPanel", &MenuPanelManager::OpenPanel)
        .Method("SwitchPanel", &MenuPanelManager::SwitchPanel)
        .Method("ResetSaves", &MenuPanelManager::ResetSaves)
        .Method("ExitApplication", &MenuPanelManager::ExitApplication);
}

void MenuPanelManager::OnStart() {
    // A panel that was opened before the start stays.
    if (FirstOpen && !currentPanel_) OpenPanel(FirstOpen);
}

void MenuPanelManager::OpenPanel(Ref<engine::Animator> panel) {
    if (panel != currentPanel_) Replace(*panel, true);
}

void MenuPanelManager::SwitchPanel(Ref<engine::Animator> panel) {
    // With A as FirstOpen, SwitchPanel(B) shows B, and a second SwitchPanel(B) goes back to A.
    // FirstOpen must be set for that, as it is dereferenced.
    Replace(panel == currentPanel_ ? *FirstOpen : *panel, false);
}

void MenuPanelManager::Replace(engine::Animator& panel, bool open) {
    // The old panel is hidden before the new one is shown. SwitchPanel can pass the current panel
    // itself, when that is FirstOpen, and the reverse order would leave it hidden.
    if (currentPanel_) {
        currentPanel_->SetBool(AnimKey, false);
        currentPanel_->Host().SetActive(false);
    }
    panel.Host().SetActive(true);
    panel.SetBool(AnimKey, open);
    currentPanel_ = panel;
    if (const auto click = Host().Find<engine::SoundSource>(); click && click->IsLive()) click->Play();
}

void MenuPanelManager::ResetSaves() {
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
}

void MenuPanelManager::ExitApplication() {
    engine::Runtime::RequestQuit();
}

ENGINE_TYPE(MenuPreSetter);

void MenuPreSetter::Describe(Description<MenuPreSetter>& type) {
    type.Field("MenuPanelManager", &MenuPreSetter::MenuPanelManager).Field("LevelsPanel", &MenuPreSetter::LevelsPanel);
}

void MenuPreSetter::OnCreate() {
    Time::SetScale(1);
    // Taking the request resets it to None, so the next visit to the menu opens on its usual panel
    // unless a new request is made.
    const auto request = std::exchange(MApplication::Instance().MenuState, Constants::MenuState::None);
    if (request == Constants::MenuState::Levels) MenuPanelManager->FirstOpen = LevelsPanel;
}

}  // namespace game
