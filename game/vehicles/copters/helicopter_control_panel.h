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

/// The controls of a helicopter in flight. The way out shows once the pilot is in.
class HelicopterControlPanel : public ControlPanel, public SceneInstance<HelicopterControlPanel> {
public:
    static constexpr float GetInAnimationLength = 5;  ///< seconds

    Ref<JoyPad> AimJoystick;
    Ref<TouchPad> RotatePad;
    Ref<Joystick> MoveJoystick;
    Ref<engine::Image> ReloadIndicator;
    Ref<Object> GetOutButton;

    void OnOpen() override;
    void OnClose() override;
    void SetComponentActiveStatus(bool status);

    static void Describe(Description<HelicopterControlPanel>& type);

private:
    void OnCreate() override { Register(); }
    void DefferedGetOutButtonActivate();
};

}  // namespace game
