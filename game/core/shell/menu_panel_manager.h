#pragma once

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace game {

/// Keeps one of a menu's panels open. A panel is an object with an animator.
class MenuPanelManager : public Component {
public:
    /// The bool of a panel's animator.
    static constexpr char AnimKey[] = "Open";

    Ref<engine::Animator> FirstOpen;

    void OpenPanel(Ref<engine::Animator> panel);
    /// Shows a panel without its opening animation, or goes back to the first if that one is open.
    void SwitchPanel(Ref<engine::Animator> panel);
    Ref<engine::Animator> GetCurrentPanel() const { return currentPanel_; }

    void ResetSaves();
    void ExitApplication();

    static void Describe(Description<MenuPanelManager>& type);

private:
    void OnStart() override;

    void Replace(engine::Animator& panel, bool open);

    Ref<engine::Animator> currentPanel_;
};

/// Readies the menu before its panels open: time runs again, and a request for the level list is met.
class MenuPreSetter : public Component {
public:
    Ref<game::MenuPanelManager> MenuPanelManager;
    Ref<engine::Animator> LevelsPanel;

    static void Describe(Description<MenuPreSetter>& type);

private:
    void OnCreate() override;
};

}  // namespace game
