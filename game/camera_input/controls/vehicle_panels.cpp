/*
 * Switches the controls of vehicle panels as the panels open and close. The car's panel searches
 * its children for sticks and pads. The bike's goes through references filled in by content and
 * adds the delayed get-out button of its base class.
 */
#include "game/camera_input/controls/vehicle_panels.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "game/camera_input/widgets/control_buttons.h"
#include "game/camera_input/widgets/joy_pad.h"
#include "game/camera_input/widgets/joystick.h"

namespace game {

ENGINE_TYPE(CarControlPanel);
ENGINE_TYPE(BikeControlPanel);
ENGINE_TYPE(TankControlPanel);

void CarControlPanel::SetSticksEnabled(bool enabled) {
    // Inactive objects are included, so a stick that is hidden at that moment is switched too and
    // doesn't keep its old state.
    for (const auto& stick : Host().FindAllInChildren<Joystick>(engine::Search::IncludeInactive))
        stick->SetEnabled(enabled);
    for (const auto& pad : Host().FindAllInChildren<JoyPad>(engine::Search::IncludeInactive)) pad->SetEnabled(enabled);
}

void DelayedGetOutPanel::Describe(Description<DelayedGetOutPanel>& type) {
    type.Extends<ControlPanel>()
        .Field("GetOutButton", &DelayedGetOutPanel::GetOutButton)
        .Field("GetInAnimationLength", &DelayedGetOutPanel::GetInAnimationLength);
}

void BikeControlPanel::Describe(Description<BikeControlPanel>& type) {
    type.Extends<DelayedGetOutPanel>()
        .Field("Joysticks", &BikeControlPanel::Joysticks)
        .Field("ButtonManager", &BikeControlPanel::ButtonManager);
}

void BikeControlPanel::OnOpen() {
    // The controls work at once, while the base call only starts the wait of GetInAnimationLength
    // seconds for the get-out button.
    SetControlsEnabled(true);
    DelayedGetOutPanel::OnOpen();
}

void BikeControlPanel::OnClose() {
    SetControlsEnabled(false);
    DelayedGetOutPanel::OnClose();
}

void BikeControlPanel::SetControlsEnabled(bool enabled) {
    for (const auto& stick : Joysticks) stick->SetEnabled(enabled);
    ButtonManager->SetEnabled(enabled);
}

void TankControlPanel::Describe(Description<TankControlPanel>& type) {
    type.Extends<DelayedGetOutPanel>().Field("ReloadIndicator", &TankControlPanel::ReloadIndicator);
}

}  // namespace game
