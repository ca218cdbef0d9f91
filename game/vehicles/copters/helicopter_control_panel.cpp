/*
 * Switches a helicopter's touch controls on and off with its panel. Opening enables moving and
 * turning at once but holds back the way out until the get-in animation's time has passed. Closing
 * cancels that wait before it disables the controls.
 */
#include "game/vehicles/copters/helicopter_control_panel.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "game/camera_input/widgets/joy_pad.h"
#include "game/camera_input/widgets/joystick.h"
#include "game/camera_input/widgets/touch_pad.h"

namespace game {

ENGINE_TYPE(HelicopterControlPanel);

void HelicopterControlPanel::Describe(Description<HelicopterControlPanel>& type) {
    type.Extends<ControlPanel>()
        .Field("AimJoystick", &HelicopterControlPanel::AimJoystick)
        .Field("RotatePad", &HelicopterControlPanel::RotatePad)
        .Field("MoveJoystick", &HelicopterControlPanel::MoveJoystick)
        .Field("ReloadIndicator", &HelicopterControlPanel::ReloadIndicator)
        .Field("GetOutButton", &HelicopterControlPanel::GetOutButton);
}

void HelicopterControlPanel::OnOpen() {
    SetComponentActiveStatus(true);
    CallAfter(GetInAnimationLength, &HelicopterControlPanel::DefferedGetOutButtonActivate);
}

void HelicopterControlPanel::OnClose() {
    // Without this, closing within 5 seconds of opening would let the button appear on a closed
    // panel.
    CancelCalls(&HelicopterControlPanel::DefferedGetOutButtonActivate);
    SetComponentActiveStatus(false);
}

void HelicopterControlPanel::SetComponentActiveStatus(bool status) {
    // The aim joystick and the way out go off whatever the status. A call with true therefore
    // hides the button too, and only the delayed call from OnOpen brings it back.
    if (AimJoystick) AimJoystick->SetEnabled(false);
    if (GetOutButton) GetOutButton->SetActive(false);
    if (RotatePad) RotatePad->SetEnabled(status);
    if (MoveJoystick) MoveJoystick->SetEnabled(status);
}

void HelicopterControlPanel::DefferedGetOutButtonActivate() {
    if (GetOutButton) GetOutButton->SetActive(true);
}

}  // namespace game
