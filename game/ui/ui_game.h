#pragma once

#include "engine/input/key.h"
#include "game/core/bases/scene_instance.h"

namespace game {

/// The root of the game scene's HUD, through which panels pause and resume play and the player leaves for the menu.
class UIGame : public Component, public SceneInstance<UIGame> {
public:
    engine::Key ScreenshotKey = engine::Key::F12;
    bool HDScreenshots = false;
    Ref<Object> pn_stamina;  ///< the out-of-stamina pop-up

    engine::Event<> OnPausePanelOpen;
    engine::Event<> OnExitInMenu;

    /// Empty outside the game scene.
    static Ref<UIGame> Instance() { return instance; }

    void Pause();
    void Resume();
    void ExitInMenu();
    /// The reward of the out-of-stamina pop-up.
    void Get_stamina();

    static void Describe(Description<UIGame>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace game
