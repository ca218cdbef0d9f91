/*
 * Activation starts the overhead view and subscribes to configuration changes. Each frame the view
 * turns input into a direction and a distance, the look point is set from the followed point, and
 * only then is the camera placed.
 */
#include "game/camera_input/modes/rpg_camera_mode.h"

#include "engine/reflect/description.h"
#include "game/camera_input/config/config.h"
#include "game/core/maths/interpolation.h"

namespace game {

ENGINE_TYPE(RPGCameraMode);

void RPGCameraMode::OnActivate() {
    FollowCameraMode::OnActivate();
    view_.Start(*this);
    targetDistance_ = distanceBeforeBlend_ = view_.Distance;
    config_->TransitionStartCallback.AddOnce(this, &RPGCameraMode::OnTransitionStart);
    config_->TransitCallback.AddOnce(this, &RPGCameraMode::OnTransit);
}

void RPGCameraMode::OnTransit(const std::string& mode, float t) {
    // Starts from the stored distance, not the current one, so the result depends on t alone and
    // not on the number of calls.
    view_.Distance = Interpolation::LerpS2(distanceBeforeBlend_, config_->GetFloat(mode, "Distance"), t);
}

void RPGCameraMode::PostUpdate() {
    UpdateFOV();
    const Vec3 direction = view_.Update(*this, *input_, *rig_);
    cameraTarget_ = FollowedPoint() + GetOffsetPos();
    PlaceCamera(direction);
}

}  // namespace game
