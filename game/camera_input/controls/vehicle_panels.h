#pragma once

#include <vector>

#include "game/camera_input/controls/control_panel.h"
#include "game/core/bases/scene_instance.h"

namespace engine {
class Image;
}

namespace game {

class ControlButtonManager;
class Joystick;

/// Switches every stick and pad below it with itself.
class CarControlPanel : public ControlPanel {
public:
    void OnOpen() override { SetSticksEnabled(true); }
    void OnClose() override { SetSticksEnabled(false); }

private:
    void SetSticksEnabled(bool enabled);
};

/// A panel that offers the way out only once the driver has had the time to get in.
class DelayedGetOutPanel : public ControlPanel {
public:
    Ref<Object> GetOutButton;
    float GetInAnimationLength = 0;  ///< seconds

    void OnOpen() override { CallAfter(GetInAnimationLength, &DelayedGetOutPanel::DefferedGetOutButtonActivate); }
    void OnClose() override { GetOutButton->SetActive(false); }

    static void Describe(Description<DelayedGetOutPanel>& type);

private:
    void DefferedGetOutButtonActivate() { GetOutButton->SetActive(true); }
};

/// The sticks and the pedal of a two-wheeler.
class BikeControlPanel : public DelayedGetOutPanel {
public:
    std::vector<Ref<Joystick>> Joysticks;
    Ref<ControlButtonManager> ButtonManager;

    void OnOpen() override;
    void OnClose() override;

    static void Describe(Description<BikeControlPanel>& type);

private:
    void SetControlsEnabled(bool enabled);
};

/// The tank's panel, on which its gun shows the reload.
class TankControlPanel : public DelayedGetOutPanel, public SceneInstance<TankControlPanel> {
public:
    Ref<engine::Image> ReloadIndicator;

    static void Describe(Description<TankControlPanel>& type);

private:
    void OnCreate() override { Register(); }
};

}  // namespace game
