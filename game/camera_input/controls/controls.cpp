#include "game/camera_input/controls/controls.h"

#include "engine/input/virtual_input.h"
#include "game/camera_input/controls/controls_panel_manager.h"
#include "game/vehicles/vehicle_type.h"

namespace game {

using engine::VirtualInput;

namespace {

constexpr std::pair<VehicleType, ControlsType> kVehiclePanels[] = {
    {VehicleType::Car, ControlsType::Car},       {VehicleType::Motorbike, ControlsType::Moto},
    {VehicleType::Bicycle, ControlsType::Bike},  {VehicleType::Tank, ControlsType::Tank},
    {VehicleType::Copter, ControlsType::Copter}, {VehicleType::Aircraft, ControlsType::Aircraft},
    {VehicleType::Mech, ControlsType::Mech},
};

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
