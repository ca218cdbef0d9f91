/*
 * Builds the shared cut-scene camera by putting a look-at configuration and its camera mode on one
 * object, then hands out the mode as a plain CameraMode.
 */
#include "sample/kit/cutscenes.h"

#include "game/camera_input/config/configs.h"
#include "game/camera_input/modes/look_at_camera_mode.h"

namespace sample {

CameraMode& CutsceneCameraTemplate() {
    return SharedTemplate("Cutscenes/Camera",
                          [](Object& root) {
                              root.Add<camera::LookAtConfig>();
                              root.Add<LookAtCameraMode>();
                          })
        .Get<CameraMode>();
}

}  // namespace sample
