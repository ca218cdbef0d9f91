/*
 * Derives a velocity from the followed point each frame; its filtered value sets the pitch and the
 * pull-back, while the raw one drives the automatic turn.
 */
#include "game/camera_input/modes/fly_camera_mode.h"

#include "engine/reflect/description.h"
#include "game/camera_input/config/config.h"

namespace game {

ENGINE_TYPE(FlyCameraMode);

void FlyCameraMode::Init() {
    ChaseCameraMode::Init();
    config_->LoadDefault();
    lastFollowedPoint_ = Target->Position();
    velocityFilter_.Reset({});
}

Vec3 FlyCameraMode::FollowedPoint() const {
    return FollowSettings().IsRigid() ? Target->Position() : ChaseCameraMode::FollowedPoint();
}

void FlyCameraMode::PostUpdate() {
    // The exchange stores the new point and yields the previous frame's.
    const Vec3 velocity = (FollowedPoint() - std::exchange(lastFollowedPoint_, FollowedPoint())) / Time::Delta();
    velocityFilter_.AddSample(velocity);
    const float pathPitch = Math::ToSpherical(velocityFilter_.GetValue().Normalized()).Pitch;

    UpdateFOV();
    RotateByControls();
    UpdateDistance();
    // This follows RotateByControls so that the hold overrides the look input.
    if (IsHeldBehind()) angles_ = {TargetYaw(), pathPitch};
    UpdateAutoReset(velocity, pathPitch);
    PlaceCamera(Math::ToCartesian(angles_));
}

}  // namespace game
