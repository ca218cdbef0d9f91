/*
 * Registers the two marker components and decides whether an IgnoreCollision applies to the camera
 * mode now in use.
 */
#include "game/camera_input/collision/collision_markers.h"

#include "engine/base/checked.h"
#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"

namespace game {

ENGINE_TYPE(IgnoreCollision);
ENGINE_TYPE(TransparentCollision);

void IgnoreCollision::Describe(Description<IgnoreCollision>& type) {
    type.Field("NeededCameraMods", &IgnoreCollision::NeededCameraMods);
}

bool IgnoreCollision::IsWorkingForCurrentCamera() const {
    if (NeededCameraMods.empty()) return true;
    const auto mode = CameraManager::Instance()->GetCurrentCameraMode();
    // Without a current mode, a marker that lists modes does not apply.
    return mode && engine::Contains(NeededCameraMods, mode->Kind());
}

}  // namespace game
