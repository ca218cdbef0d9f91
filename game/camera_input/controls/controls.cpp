/*
 * Passes reads of axes and buttons on to VirtualInput, and changes of panel to
 * ControlsPanelManager, keeping no state of its own. A vehicle is first translated into a kind of
 * panel through a table.
 */
#include "game/camera_input/controls/controls.h"

#include "engine/input/virtual_input.h"
#include "engine/scene/scene.h"
#include "game/camera_input/controls/controls_panel_manager.h"
#include "game/camera_input/widgets/control_buttons.h"
#include "game/camera_input/widgets/joy_pad.h"
#include "game/camera_input/widgets/joystick.h"
#include "game/camera_input/widgets/touch_pad.h"
#include "game/camera_input/widgets/wheel.h"
#include "game/core/globals/vehicle_type.h"

namespace game {

using engine::VirtualInput;

namespace {

// Names differ in places: a Motorbike opens Moto and a Bicycle opens Bike. Each vehicle has one
// row, so the loop in SetControlsByVehicle switches at most once without leaving early.
constexpr std::pair<VehicleType, ControlsType> kVehiclePanels[] = {
    {VehicleType::Car, ControlsType::Car},       {VehicleType::Motorbike, ControlsType::Moto},
    {VehicleType::Bicycle, ControlsType::Bike},  {VehicleType::Tank, ControlsType::Tank},
    {VehicleType::Copter, ControlsType::Copter}, {VehicleType::Aircraft, ControlsType::Aircraft},
    {VehicleType::Mech, ControlsType::Mech},
};

// Takes pointers to the members that hold axis names, so that it serves controls with one name and
// with two. Inactive objects are searched as well, because the controls of a closed panel count
// too.
template <class Control>
bool AnyWrites(std::string_view axis, std::initializer_list<std::string Control::*> names) {
    for (const Ref<Control>& control : engine::FindAllInScenes<Control>(engine::Search::IncludeInactive)) {
        for (const auto name : names) {
            if ((*control).*name == axis) return true;
        }
    }
    return false;
}

}  // namespace

float Controls::GetAxis(std::string_view name) {
    return VirtualInput::Axis(name);
}

bool Controls::GetButton(std::string_view name) {
    return VirtualInput::IsHeld(name);
}

bool Controls::GetButtonDown(std::string_view name) {
    return VirtualInput::WasPressed(name);
}

bool Controls::GetButtonUp(std::string_view name) {
    return VirtualInput::WasReleased(name);
}

// The chain stops at the first match, so a registered axis costs no search, while an unknown one
// costs six searches of the scenes. A new kind of control that writes an axis needs a line here.
bool Controls::IsWritten(std::string_view axis) {
    return engine::VirtualAxis::Find(axis) ||
           AnyWrites<Joystick>(axis, {&Joystick::horizontalAxisName, &Joystick::verticalAxisName}) ||
           AnyWrites<TouchPad>(axis, {&TouchPad::HorizontalAxisName, &TouchPad::VerticalAxisName}) ||
           AnyWrites<JoyPad>(axis, {&JoyPad::HorizontalAxisName, &JoyPad::VerticalAxisName}) ||
           AnyWrites<AxisTouchButton>(axis, {&AxisTouchButton::axisName}) ||
           AnyWrites<ControlButtonManager>(axis, {&ControlButtonManager::AxisName}) ||
           AnyWrites<Wheel>(axis, {&Wheel::horizontalAxisName});
}

void Controls::SetControlsByType(ControlsType type) {
    ControlsPanelManager::Instance()->SwitchPanel(type);
}

void Controls::SetControlsByVehicle(VehicleType vehicle) {
    for (const auto& [kind, panel] : kVehiclePanels) {
        if (kind == vehicle) SetControlsByType(panel);
    }
}

void Controls::SetControlsSubPanel(ControlsType type, int index) {
    ControlsPanelManager::Instance()->SwitchSubPanel(type, index);
}

}  // namespace game
