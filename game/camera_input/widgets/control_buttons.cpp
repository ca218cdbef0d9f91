/*
 * Turns presses on panel buttons into wired events, button clicks and values of named virtual
 * axes. The components that drive an axis hold it from being enabled to being disabled, and
 * negative values on the pedals' axis are also counted as braking.
 */
#include "game/camera_input/widgets/control_buttons.h"

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "game/camera_input/controls/controls.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/services/analytics/app_event_tracker.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {

ENGINE_TYPE(ButtonOnDown);
ENGINE_TYPE(ButtonOnUp);
ENGINE_TYPE(InputButton);
ENGINE_TYPE(AxisTouchButton);
ENGINE_TYPE(ControlButtonManager);

void ButtonOnDown::Describe(Description<ButtonOnDown>& type) {
    type.Field("OnDownEvents", &ButtonOnDown::OnDownEvents);
}

void ButtonOnUp::Describe(Description<ButtonOnUp>& type) {
    type.Field("OnUpEvents", &ButtonOnUp::OnUpEvents);
}

void InputButton::Describe(Description<InputButton>& type) {
    type.Field("InputButtonName", &InputButton::InputButtonName);
}

void InputButton::OnFrame() {
    if (Controls::GetButtonDown(InputButtonName)) Host().Get<engine::Button>().Click();
}

void AxisTouchButton::Describe(Description<AxisTouchButton>& type) {
    type.Field("axisName", &AxisTouchButton::axisName)
        .Field("axisValue", &AxisTouchButton::axisValue)
        .Field("responseSpeed", &AxisTouchButton::responseSpeed);
}

void AxisTouchButton::OnEnable() {
    axis_ = engine::VirtualAxis::Find(axisName);
    // The first of a pair to be enabled creates the axis and the second finds it, so both write
    // one value.
    if (!axis_) axis_ = engine::VirtualAxis::Create(axisName);
}

// On real time, so that a release during a pause does not leave the axis pushed.
void AxisTouchButton::StepToward(float value) {
    // The step stops at the target: at speed 5 and a frame of 0.1 s, 0.8 goes to 1 and not to 1.3.
    axis_.SetValue(engine::MoveTowards(axis_.Value(), value, responseSpeed * Time::RealDelta()));
}

void ControlButtonManager::Describe(Description<ControlButtonManager>& type) {
    type.Field("AxisName", &ControlButtonManager::AxisName).Method("SetAxis", &ControlButtonManager::SetAxis);
}

void ControlButtonManager::SetAxis(float value) {
    axis_.SetValue(value);
    // Each call with a negative value is reported, not only a change to one. Without a last
    // vehicle the axis is still set.
    if (value >= 0) return;
    if (const auto vehicle = PlayerInteractionsManager::Instance()->LastDrivableVehicle) {
        AppEventTracker::Push_DrivingEvent(Feature_DRIVING::ACTION_NAME::_break, vehicle->GetVehicleType());
    }
}

}  // namespace game
