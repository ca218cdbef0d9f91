/*
 * Brings the plane's controls up in two stages: opening enables the stick at once and hides the
 * way-out button, which a deferred call shows 5 seconds later. Closing cancels that call first, so
 * a panel closed early does not get its button back.
 */
#include "game/vehicles/aircraft/aircraft_control_panel.h"

#include "engine/reflect/description.h"
#include "engine/ui/slider.h"
#include "game/camera_input/widgets/joystick.h"

namespace game {

ENGINE_TYPE(AircraftControlPanel);

void AircraftControlPanel::Describe(Description<AircraftControlPanel>& type) {
    type.Extends<ControlPanel>()
        .Field("MoveJoystick", &AircraftControlPanel::MoveJoystick)
        .Field("GetOutButton", &AircraftControlPanel::GetOutButton)
        .Field("AircraftSpeedSlider", &AircraftControlPanel::AircraftSpeedSlider);
}

void AircraftControlPanel::OnOpen() {
    SetComponentActiveStatus(true);
    CallAfter(GetInAnimationLength, &AircraftControlPanel::DefferedGetOutButtonActivate);
}

void AircraftControlPanel::OnClose() {
    CancelCalls(&AircraftControlPanel::DefferedGetOutButtonActivate);
    SetComponentActiveStatus(false);
}

void AircraftControlPanel::SetComponentActiveStatus(bool status) {
    // Hidden for either status: on opening too, the button has to wait for the deferred call.
    if (GetOutButton) GetOutButton->SetActive(false);
    if (MoveJoystick) MoveJoystick->SetEnabled(status);
}

void AircraftControlPanel::DefferedGetOutButtonActivate() {
    if (GetOutButton) GetOutButton->SetActive(true);
}

}  // namespace game
