#pragma once

#include "game/camera_input/modes/camera_mode.h"

namespace game {

/// Circles slowly above the fallen body, starting at the distance that the last camera had.
class DeadCameraMode : public CameraMode {
public:
    Modes::Type Kind() const override { return Modes::Type::Dead; }
    void PostUpdate() override;
};

}  // namespace game
