#pragma once

#include "game/camera_input/modes/camera_mode.h"

namespace game {

/// Flies freely on W, A, S and D, and turns with the mouse while the cursor is locked.
class DebugCameraMode : public CameraMode {
public:
    Modes::Type Kind() const override { return Modes::Type::Debug; }
    void PostUpdate() override;
};

}  // namespace game
