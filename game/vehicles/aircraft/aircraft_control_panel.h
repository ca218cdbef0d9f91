#pragma once

#include "game/camera_input/controls/control_panel.h"
#include "game/core/bases/scene_instance.h"

namespace engine {
class Slider;
}

namespace game {

class Joystick;

/// The controls of a plane: the stick, and the throttle on a slider. The way out shows once the pilot is in.
class AircraftControlPanel : public ControlPanel, public SceneInstance<AircraftControlPanel> {
public:
    static constexpr float GetInAnimationLength = 5;  ///< seconds

    Ref<Joystick> MoveJoystick;
    Ref<Object> GetOutButton;
    Ref<engine::Slider> AircraftSpeedSlider;

    void OnOpen() override;
    void OnClose() override;
    void SetComponentActiveStatus(bool status);

    static void Describe(Description<AircraftControlPanel>& type);

private:
    void OnCreate() override { Register(); }
    void DefferedGetOutButtonActivate();
};

}  // namespace game
