/*
 * Splits the work of a trailing camera between two clocks. The physics step samples the target,
 * tests for obstacles and moves the follower, leaving its results in targetDistance_, freeShare_
 * and follower_. In the frame, a deriving mode turns angles_, calls UpdateDistance to get the
 * look-at point from those results, and places the camera.
 */
#include "game/camera_input/modes/follow_camera_mode.h"

#include "engine/reflect/description.h"
#include "game/camera_input/collision/camera_collision.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/controls/camera_sensitivity_slider.h"
#include "game/camera_input/input/input_manager.h"
#include "game/core/maths/debug_draw.h"

namespace game {

namespace {

constexpr float kActivationHoldSeconds = 1;
constexpr float kResetHoldSeconds = 0.1f;
constexpr float kRecentInputSeconds = 0.1f;

}  // namespace

void FollowCameraMode::Describe(Description<FollowCameraMode>& type) {
    type.Extends<CameraMode>()
        .Field("LerpFromLastPos", &FollowCameraMode::LerpFromLastPos)
        .Field("dbgRing", &FollowCameraMode::dbgRing);
}

void FollowCameraMode::Init() {
    // The base may manage without a target, but the lines below need one.
    CameraMode::Init();
    if (LerpFromLastPos) follower_.JumpTo(Target->Position());
    targetFilter_.Reset(Target->Position());
    resetTimeout_ = 0;
    DebugDraw::SetShown(true);
}

void FollowCameraMode::OnActivate() {
    config_->SetCameraMode(DefaultConfiguration);
}

void FollowCameraMode::Reset() {
    activateTimeout_ = kActivationHoldSeconds;
}

void FollowCameraMode::FixedStepUpdate() {
    targetFilter_.AddSample(Target->Position());
    UpdateCollision();
    Follow(targetFilter_.GetValue());
}

TargetFollower::Settings FollowCameraMode::FollowSettings() const {
    return {Tuning("Spring"), config_->GetVector2("DeadZone")};
}

void FollowCameraMode::Follow(Vec3 goal) {
    const TargetFollower::Settings settings = FollowSettings();
    if (dbgRing) follower_.ShowRing(settings, Rig());
    follower_.Follow(goal, settings, Rig());
}

void FollowCameraMode::UpdateCollision() {
    const float wanted = WantedDistance();
    const auto free =
        collision_->ProcessCollision(FollowedPoint() + GetOffsetPos(), GetTargetHeadPos(), Rig().Forward(), wanted);
    ApproachDistance(free.Distance);

    // The tighter limit wins: with 6 wanted, 3 free and a target share of 0.8, the share is 0.5.
    // The test avoids dividing by a wanted distance of zero.
    const float share = wanted > 0 ? std::min(free.TargetShare, free.Distance / wanted) : free.TargetShare;
    // A shrinking share uses the clip time and a growing one the return time, so the two can be
    // tuned apart.
    const float smoothTime = freeShare_ > share ? collision_->GetTargetClipSpeed() : collision_->GetReturnTargetSpeed();
    freeShare_ = Math::SmoothDamp(freeShare_, share, freeShareVelocity_, smoothTime, engine::kInfinity, Time::Delta());
}

void FollowCameraMode::UpdateDistance() {
    // A share of 0 looks at the head, and 1 at the full offset point.
    cameraTarget_ = Lerp(GetTargetHeadPos(), FollowedPoint() + GetOffsetPos(), freeShare_);
}

bool FollowCameraMode::RotateCamera(Vec2 input) {
    const bool used = input.LengthSquared() > 0;
    // The timer restarts at zero on any input, which is what IsBeingTurned compares with its
    // limit.
    rotationInputTimeout_ = used ? 0 : rotationInputTimeout_ + Time::Delta();
    angles_ = PitchLimited(TurnedBy(input * CameraSensitivitySlider::GetSensitivityValue()));
    return used;
}

bool FollowCameraMode::IsBeingTurned() const {
    return rotationInputTimeout_ < kRecentInputSeconds;
}

bool FollowCameraMode::IsHeldBehind() {
    // While the input is held this rearms every call, so the hold outlasts the release by about a
    // tenth of a second. Each call also uses up time, so call it once a frame.
    if (input_->GetInput(InputType::Reset, false)) activateTimeout_ = kResetHoldSeconds;
    activateTimeout_ -= Time::Delta();
    return activateTimeout_ > 0;
}

}  // namespace game
