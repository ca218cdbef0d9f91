/*
 * Physics steps sample the target's position and velocity and advance the followed point; frames
 * turn the angles into a pose and smooth it. The velocity gathered in the steps steers the
 * automatic reset in the frames.
 */
#include "game/camera_input/modes/vehicle_camera_mode.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(VehicleCameraMode);

void VehicleCameraMode::Describe(Description<VehicleCameraMode>& type) {
    type.Extends<FollowCameraMode>()
        .Field("filterCount", &VehicleCameraMode::filterCount)
        .Field("filterCoef", &VehicleCameraMode::filterCoef);
}

void VehicleCameraMode::Init() {
    ChaseCameraMode::Init();
    lastTargetPosition_ = Target->Position();
    // Filters start from the present pose, so the camera does not slide in from the origin.
    targetFilter_ = FilterAt(lastTargetPosition_);
    velocityFilter_ = FilterAt({});
    positionFilter_ = FilterAt(Rig().Position());
    directionFilter_ = FilterAt(Rig().Forward());
}

PositionFilter VehicleCameraMode::FilterAt(Vec3 start) const {
    PositionFilter filter(filterCount, filterCoef);
    filter.Reset(start);
    return filter;
}

void VehicleCameraMode::FixedStepUpdate() {
    const Vec3 position = Target->Position();
    targetFilter_.AddSample(position);
    // The exchange stores the new position and yields the old one, so this must run once per step.
    // Height is dropped: climbing or falling does not count as speed.
    velocityFilter_.AddSample((position - std::exchange(lastTargetPosition_, position)).Flat() / Time::Delta());
    Follow(FollowSettings().HasDeadZone() ? targetFilter_.GetValue() : position);
    UpdateCollision();
}

void VehicleCameraMode::PostUpdate() {
    UpdateFOV();
    RotateByControls();
    UpdateDistance();
    const float pitch = TunedPitch("DefaultYRotation");
    UpdateAutoReset(velocityFilter_.GetValue(), pitch);
    // Comes after controls and automatic reset, so being held behind overrules both.
    if (IsHeldBehind()) angles_ = {TargetYaw(), pitch};

    const Vec3 direction = Math::ToCartesian(angles_);
    // Steps back from the look point: target z = 10, direction +z and distance 4 give z = 6.
    positionFilter_.AddSample(cameraTarget_ - direction * targetDistance_);
    directionFilter_.AddSample(direction);
    Rig().SetPose(positionFilter_.GetValue(), Quat::LookRotation(directionFilter_.GetValue()));
}

Vec3 VehicleCameraMode::GetOffsetPos() const {
    const Vec3 offset = TargetOffset();
    // Height follows the vehicle's own up axis, so on a slope the offset leans with it, while the
    // other two parts stay level.
    return Math::VectorXZ(Target->Right()) * offset.x + Target->Up() * offset.y +
           Math::VectorXZ(Target->Forward()) * offset.z;
}

}  // namespace game
