/*
 * Enables and disables a mech's on-screen controls as the panel opens and closes. The get-out
 * button appears after a delay, and the quarter-turn buttons appear when MechBigfootController
 * asks for them in its Init.
 */
#include "game/vehicles/mechs/mech_control_panel.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "game/camera_input/widgets/joy_pad.h"
#include "game/camera_input/widgets/joystick.h"
#include "game/camera_input/widgets/touch_pad.h"

namespace game {

ENGINE_TYPE(MechControlPanel);

void MechControlPanel::Describe(Description<MechControlPanel>& type) {
    type.Extends<ControlPanel>()
        .Field("AimJoystick", &MechControlPanel::AimJoystick)
        .Field("RotatePad", &MechControlPanel::RotatePad)
        .Field("MoveJoystick", &MechControlPanel::MoveJoystick)
        .Field("ReloadIndicator", &MechControlPanel::ReloadIndicator)
        .Field("GetOutButton", &MechControlPanel::GetOutButton)
        .Field("RotateRight", &MechControlPanel::RotateRight)
        .Field("RotateLeft", &MechControlPanel::RotateLeft)
        .Field("isBigFoot", &MechControlPanel::isBigFoot)
        .Field("GetInAnimationLength", &MechControlPanel::GetInAnimationLength);
}

void MechControlPanel::SetControlsEnabled(bool enabled) {
    // The aim stick is switched off whatever the argument says, so opening the panel does not
    // bring it up.
    if (AimJoystick) AimJoystick->SetEnabled(false);
    if (RotatePad) RotatePad->SetEnabled(enabled);
    if (MoveJoystick) MoveJoystick->SetEnabled(enabled);
}

void MechControlPanel::OnOpen() {
    SetControlsEnabled(true);
    // The button waits for the getting-in time, 2 seconds by default.
    CallAfter(GetInAnimationLength, &MechControlPanel::DefferedGetOutButtonActivate);
}

void MechControlPanel::OnClose() {
    // Without this, a panel closed one second after opening would still show the get-out button a
    // second later.
    CancelCalls(&MechControlPanel::DefferedGetOutButtonActivate);
    SetControlsEnabled(false);
    // Unset references are skipped, so a panel may lack some of these buttons.
    for (const Ref<Object>& shown : {GetOutButton, RotateRight, RotateLeft}) {
        if (shown) shown->SetActive(false);
    }
}

void MechControlPanel::EnableToSideRotationButtons() {
    for (const Ref<Object>& button : {RotateRight, RotateLeft}) {
        if (button) button->SetActive(true);
    }
}

void MechControlPanel::DefferedGetOutButtonActivate() {
    if (GetOutButton) GetOutButton->SetActive(true);
}

}  // namespace game
