#pragma once

#include "game/camera_input/controls/controls_type.h"
#include "game/prelude.h"

namespace game {

/// The on-screen controls for one way of getting about. One panel is open at a time.
class ControlPanel : public Component {
public:
    game::ControlsType ControlsType = game::ControlsType::None;

    virtual void OnOpen() {}
    virtual void OnClose() {}

    static void Describe(Description<ControlPanel>& type);
};

/// A panel that a SubPanelsController opens, and that the manager does not know.
class SubPanel : public ControlPanel {};

}  // namespace game
