/*
 * Keeps the camera at the target's position plus an offset. After activation it copies the
 * target's own forward until activateTimeout_ runs out, then turns by the Rotate input from that
 * same view, so there is no jump. The target is hidden only once the hold is over.
 */
#include "game/camera_input/modes/fps_camera_mode.h"

#include "engine/reflect/description.h"
#include "game/camera_input/input/input_manager.h"
#include "game/core/tools/debug.h"

namespace game {
namespace {

constexpr float kActivationHoldSeconds = 1;
constexpr float kResetHoldSeconds = 0.1f;
constexpr float kLookScale = 0.01f;

}  // namespace

ENGINE_TYPE(FPSCameraMode);

void FPSCameraMode::SetCameraTarget(Ref<Object> target) {
    // The old target must be shown again before it is replaced, as nothing here refers to it
    // afterwards.
    SetTargetHidden(false);
    Target = target;
    // config_ is empty until the first Init, and looking from the eyes needs it.
    if (Target && config_) LookFromEyes(Target->Forward());
}

void FPSCameraMode::OnActivate() {
    LookFromEyes(Target->Forward());
    activateTimeout_ = kActivationHoldSeconds;
}

// It never shortens the hold, since the manager resets a mode right after activating it.
void FPSCameraMode::Reset() {
    activateTimeout_ = std::max(activateTimeout_, kResetHoldSeconds);
}

void FPSCameraMode::PostUpdate() {
    if (activateTimeout_ <= 0) SetTargetHidden(Option("HideTarget"));
    UpdateFOV();
    const Spherical angles = PitchLimited(TurnedBy(input_->GetInput(InputType::Rotate, Vec2{}) * kLookScale));
    activateTimeout_ -= Time::Delta();
    LookFromEyes(activateTimeout_ > 0 ? Target->Forward() : Math::ToCartesian(angles));
}

void FPSCameraMode::LookFromEyes(Vec3 direction) {
    cameraTarget_ = Target->Position() + TargetOffset();
    // At distance zero, PlaceCamera puts the rig exactly on the look-at point.
    targetDistance_ = 0;
    PlaceCamera(direction);
}

void FPSCameraMode::SetTargetHidden(bool hidden) {
    // Visibility is touched only when the flag changes, not on every frame.
    if (std::exchange(targetHidden_, hidden) != hidden && Target) Debug::SetVisible(Target, !hidden, true);
}

}  // namespace game
