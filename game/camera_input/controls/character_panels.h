#pragma once

#include "game/camera_input/controls/control_panel.h"

namespace game {

class JoyPad;
class Joystick;
class TouchPad;

/// The stick and the two pads of a character, as a panel or as a sub-panel. The aim pad waits for its button.
template <class Panel>
class CharacterControls : public Panel {
public:
    Ref<JoyPad> AimJoystick;
    Ref<TouchPad> RotatePad;
    Ref<Joystick> MoveJoystick;

    void OnOpen() override { SetControlsEnabled(true); }
    void OnClose() override { SetControlsEnabled(false); }

    static void Describe(Description<CharacterControls>& type);

private:
    void SetControlsEnabled(bool enabled);
};

extern template class CharacterControls<ControlPanel>;
extern template class CharacterControls<SubPanel>;

class CharacterControlPanel : public CharacterControls<ControlPanel> {};
class CharacterFlyControlPanel : public CharacterControls<ControlPanel> {};
class SubCharacterPanel : public CharacterControls<SubPanel> {};

}  // namespace game
