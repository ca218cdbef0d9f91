#pragma once

#include "game/camera_input/controls/control_panel.h"
#include "game/core/bases/scene_instance.h"

namespace engine {
class Image;
}

namespace game {

class JoyPad;
class Joystick;
class TouchPad;

/// The controls of a mech: the stick, the look pad, and for a two-legged one the quarter-turn buttons.
class MechControlPanel : public ControlPanel, public SceneInstance<MechControlPanel> {
public:
    Ref<JoyPad> AimJoystick;
    Ref<TouchPad> RotatePad;
    Ref<Joystick> MoveJoystick;
    Ref<engine::Image> ReloadIndicator;
    Ref<Object> GetOutButton;
    Ref<Object> RotateRight;
    Ref<Object> RotateLeft;
    bool isBigFoot = false;
    float GetInAnimationLength = 2;  ///< seconds

    void OnOpen() override;
    void OnClose() override;
    /// Shows the quarter-turn buttons, which a two-legged mech has.
    void EnableToSideRotationButtons();

    static void Describe(Description<MechControlPanel>& type);

private:
    void OnCreate() override { Register(); }
    void SetControlsEnabled(bool enabled);
    void DefferedGetOutButtonActivate();
};

}  // namespace game
