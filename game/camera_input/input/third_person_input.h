#pragma once

#include "game/camera_input/input/game_input.h"

namespace game {

/// The game's own preset, which reads the on-screen controls.
class ThirdPersonInput : public GameInput {
public:
    InputPreset PresetType() const override { return InputPreset::ThirdPerson; }
    void UpdateInput() override;

private:
    void ReportUnwrittenAxes();

    bool axesChecked_ = false;
};

}  // namespace game
