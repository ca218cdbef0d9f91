#pragma once

#include "game/camera_input/controls/controls_type.h"
#include "sample/prelude.h"

namespace sample {

/// The HUD's panel of on-screen controls for Character or Car. The first call makes them all, and binds their keys.
/// The character's has the sub-panels "OnGroundControls" and "FlightControls".
Object& ControlPanelOf(ControlsType type);

}  // namespace sample
