#pragma once

#include "game/camera_input/controls/controls_type.h"
#include "sample/prelude.h"

namespace game {
class ControlButtonManager;
}

namespace sample {

/// An empty panel of that type on the controls sheet. It goes first among the sheet's children, so that its look pad
/// lies behind the sheet's other buttons.
Object& AddPanelObject(Object& sheet, ControlsType type);
template <class Panel>
Panel& AddPanel(Object& sheet, ControlsType type) {
    auto& panel = AddPanelObject(sheet, type).Add<Panel>();
    panel.ControlsType = type;
    return panel;
}

/// The look pad, the steering and the pedals, with their keys, of anything driven on wheels or tracks.
void AddDrivingControls(Object& panel);
/// The same, with pedals that push the manager's axis, so that the panel switches them along with itself.
void AddDrivingControls(Object& panel, game::ControlButtonManager& pedals);

/// The HUD's panel of on-screen controls for Character or Car. The first call makes them all, and binds their keys.
/// The character's has the sub-panels "OnGroundControls" and "FlightControls".
Object& ControlPanelOf(ControlsType type);

}  // namespace sample
