/*
 * Runs timed turns: LookAt records the start and the goal, and PostUpdate advances until
 * secondsLeft_ drops below zero, which marks the idle state. The physics step keeps starting short
 * turns toward the target.
 */
#include "game/camera_input/modes/look_at_camera_mode.h"

#include "engine/reflect/description.h"
#include "game/camera_input/collision/view_collision.h"

namespace game {

namespace {

constexpr float kTrackingSeconds = 0.1f;
constexpr float kTargetRate = 2;

}  // namespace

ENGINE_TYPE(LookAtCameraMode);

void LookAtCameraMode::Init() {
    CameraMode::Init();
    secondsLeft_ = kIdle;
}

void LookAtCameraMode::FixedStepUpdate() {
    LookAt(Target->Position() + Vec3::Up(), kTrackingSeconds);
}

void LookAtCameraMode::LookAt(Vec3 from, Vec3 to, float seconds) {
    // A call during a turn replaces it, starting from the present view. The camera is not moved to
    // the given origin, which only shapes the goal rotation.
    oldTarget_ = cameraTarget_;
    oldRotation_ = Rig().Rotation();
    newTarget_ = to;
    newRotation_ = Quat::LookRotation(to - from);
    turnSeconds_ = secondsLeft_ = std::max(seconds, 0.0f);
}

void LookAtCameraMode::PostUpdate() {
    UpdateFOV();
    if (secondsLeft_ < 0) return;
    const float deltaTime = Time::Delta();
    secondsLeft_ -= deltaTime;

    if (Option("InterpolateTarget")) {
        cameraTarget_ = Lerp(oldTarget_, newTarget_, kTargetRate * deltaTime);
        Rig().LookAt(cameraTarget_);
    } else {
        // With 2 seconds in all and 0.5 left, progress is 0.75, which the smooth step eases to
        // about 0.84.
        const float progress = Math::NormalizeValueInRange(turnSeconds_ - secondsLeft_, 0, turnSeconds_);
        const Quat wanted = Slerp(oldRotation_, newRotation_, engine::SmoothStep(0, 1, progress));
        Rig().SetRotation(Slerp(Rig().Rotation(), wanted, deltaTime));
    }
    // Later frames return early, so this is raised once per completed turn.
    if (secondsLeft_ < 0) finished_.Raise();
}

void LookAtCameraMode::ApplyCurrentCamera() {
    cameraTarget_ = PointSeenAlong({Rig().Position(), Rig().Forward()});
    targetDistance_ = Distance(Rig().Position(), cameraTarget_);
}

}  // namespace game
