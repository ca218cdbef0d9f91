#pragma once

#include <string_view>

#include "game/camera_input/controls/controls_type.h"

namespace game {

enum class VehicleType;

/// How the game reads the on-screen controls and chooses which panel of them is shown.
class Controls {
public:
    /// A name that no shown control writes is at rest.
    static float GetAxis(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    /// Whether the axis is registered, or a control in the loaded scenes writes it while shown. Too slow for each
    /// frame.
    static bool IsWritten(std::string_view axis);

    static void SetControlsByType(ControlsType type);
    /// A kind of vehicle without a panel of its own changes nothing.
    static void SetControlsByVehicle(VehicleType vehicle);
    static void SetControlsSubPanel(ControlsType type, int index);
};

}  // namespace game
