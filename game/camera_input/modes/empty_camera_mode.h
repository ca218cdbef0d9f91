#pragma once

#include "game/camera_input/modes/camera_mode.h"

namespace game {

/// Leaves the camera wherever other code puts it.
class EmptyCameraMode : public CameraMode {
public:
    Modes::Type Kind() const override { return Modes::Type::None; }
};

}  // namespace game
