#pragma once

#include "game/core/bases/scene_instance.h"

namespace engine {
class Animator;
}

namespace game {

class MenuPanelManager;

/// Puts the cut-scene panel in place of the HUD while a sequence plays.
class CutscenePanel : public Component, public SceneInstance<CutscenePanel> {
public:
    Ref<engine::Animator> CutsceneAnimator;
    Ref<engine::Animator> mainAnimator;  ///< the HUD that comes back
    Ref<game::MenuPanelManager> MenuManager;

    void Open();
    void Close();

    static void Describe(Description<CutscenePanel>& type);

private:
    void OnCreate() override { Register(); }
};

}  // namespace game
