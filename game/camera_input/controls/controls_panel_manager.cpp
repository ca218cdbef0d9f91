/*
 * Keeps one control panel open and swaps it for another on request. Panels are indexed by
 * ControlsType, and the first one is found by following FirstOpen from one MenuPanelManager to the
 * next. Every switch makes sure of that first panel before it uses activePanel_.
 */
#include "game/camera_input/controls/controls_panel_manager.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "engine/scene/scene.h"
#include "game/camera_input/controls/control_names.h"
#include "game/camera_input/controls/sub_panels_controller.h"
#include "game/core/shell/menu_panel_manager.h"

namespace game {
namespace {

Ref<ControlsPanelManager> instance;

}  // namespace

ENGINE_TYPE(ControlsPanelManager);

Ref<ControlsPanelManager> ControlsPanelManager::Instance() {
    namespace names = control_names;
    // Looks the component up by its path when it is asked for before OnCreate has stored it.
    if (!instance) {
        const std::string path =
            fmt::format("{}/{}/{}/{}", names::kUiRoot, names::kCanvas, names::kHud, names::kPanels);
        instance = engine::FindObject(path)->Find<ControlsPanelManager>();
    }
    return instance;
}

void ControlsPanelManager::OnCreate() {
    instance = this;
    EnsureFirstPanelOpen();
}

void ControlsPanelManager::EnsureFirstPanelOpen() {
    // Both OnCreate and SwitchPanel come here; this check keeps the first panel from being opened
    // twice.
    if (activePanel_) return;
    CollectPanels();
    activePanel_ = FindFirstPanel();
    activePanel_->OnOpen();
}

void ControlsPanelManager::CollectPanels() {
    panels_.clear();
    for (const auto& panel : Host().FindAllInChildren<ControlPanel>(engine::Search::IncludeInactive)) {
        // A SubPanel is a ControlPanel too, so the search finds it and it must be left out. When
        // two panels share a type, emplace keeps the first.
        if (!panel.As<SubPanel>()) panels_.emplace(panel->ControlsType, panel);
    }
}

ControlPanel& ControlsPanelManager::FindFirstPanel() const {
    const Object* examined = &Host();
    while (const auto switcher = examined->Find<MenuPanelManager>()) {
        // A switcher whose FirstOpen is its own object would keep the loop going for ever.
        if (!switcher->FirstOpen || &switcher->FirstOpen->Host() == examined) break;
        examined = &switcher->FirstOpen->Host();
        if (const auto panel = examined->Find<ControlPanel>()) return *panel;
    }
    Log::Error("Check {} for a ControlPanel or MenuPanelManager component", examined->Name());
    throw engine::Error("Can't find ControlPanel component or MenuPanelManager");
}

void ControlsPanelManager::SwitchPanel(ControlsType type) {
    EnsureFirstPanelOpen();
    const auto found = panels_.find(type);
    // Returning for the open panel avoids closing and reopening it.
    if (found == panels_.end() || !found->second || found->second == activePanel_) return;

    // Must come before activePanel_ changes, or OnClose would reach the new panel.
    activePanel_->OnClose();
    activePanel_ = found->second;
    Host().Get<MenuPanelManager>().OpenPanel(activePanel_->Host().Get<engine::Animator>());
    activePanel_->OnOpen();
}

void ControlsPanelManager::SwitchSubPanel(ControlsType type, int index) {
    SwitchPanel(type);
    if (const auto controller = activePanel_.As<SubPanelsController>()) controller->OpenSubPanel(index);
}

Ref<Object> ControlsPanelManager::GetControlPanel(ControlsType type) {
    // Collects again, so that panels added since the last search are found; none is opened.
    CollectPanels();
    const auto found = panels_.find(type);
    return found == panels_.end() ? nullptr : &found->second->Host();
}

}  // namespace game
