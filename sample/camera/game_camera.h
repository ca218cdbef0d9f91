#pragma once

#include "game/camera_input/camera/camera_manager.h"
#include "sample/prelude.h"

namespace sample {

/// The Game scene's camera with its modes and input, under the root "GameCamera". The first call makes it.
CameraManager& GameCamera();

}  // namespace sample
