#pragma once

#include "game/camera_input/camera/camera_manager.h"
#include "sample/prelude.h"

namespace game {
class MobileControls;
}

namespace sample {

/// The camera demo's touch layer under the camera's root, switched off: a stick and a look pad for the thumbs, a patch
/// right of the middle for panning, pinching and twisting, and the jump and fire buttons.
game::MobileControls& AddTouchLayer(CameraManager& camera);

}  // namespace sample
