/*
 * Each frame advances the yaw read back from the rig, so no angle is stored, and looks at the
 * configured pitch.
 */
#include "game/camera_input/modes/dead_camera_mode.h"

#include "engine/reflect/description.h"
#include "game/camera_input/collision/camera_collision.h"

namespace game {

ENGINE_TYPE(DeadCameraMode);

void DeadCameraMode::PostUpdate() {
    UpdateFOV();
    const Vec3 forward = Rig().Forward();
    // Without "Collision" the distance stays as Init measured it.
    if (Option("Collision")) {
        ApproachDistance(
            collision_->ProcessCollision(cameraTarget_, GetTargetHeadPos(), forward, Tuning("Distance")).Distance);
    }

    const float yaw = Math::ToSpherical(forward).Yaw + Tuning("RotationSpeed") * Time::Delta();
    // If the target is gone, the camera goes on circling the last point.
    if (Target) cameraTarget_ = Target->Position() + GetOffsetPos();
    PlaceCamera(Math::ToCartesian({yaw, TunedPitch("Angle")}));
}

}  // namespace game
