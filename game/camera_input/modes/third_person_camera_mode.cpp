/*
 * Each frame applies look input to the shared angles, measures the target's speed, and lets that
 * speed turn the yaw and level the pitch. The angles then become a direction, which the automatic
 * reset may bend toward the target's back before the camera is placed. Auto-aim comes last,
 * because it turns the placed camera itself. The order matters: speed is measured once and handed
 * on, as measuring it replaces the stored point.
 */
#include "game/camera_input/modes/third_person_camera_mode.h"

#include "engine/reflect/description.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/modes/auto_aim.h"

namespace game {

using engine::Clamp01;

namespace {

/// A jump further than this in one frame is a teleport, and counts for no more.
constexpr float kLongestFrameMove = 5;
constexpr float kFollowTurnRate = 0.2f;
constexpr float kStandingSpeed = 0.1f;
constexpr float kSwingRate = 10;
// About 5.7 degrees.
constexpr float kSwingDoneRadians = 0.1f;

}  // namespace

ENGINE_TYPE(ThirdPersonCameraMode);
ENGINE_TYPE(ThirdPersonCameraModeBIG);

void ThirdPersonCameraMode::Describe(Description<ThirdPersonCameraMode>& type) {
    type.Extends<FollowCameraMode>()
        .Field("AutoReset", &ThirdPersonCameraMode::AutoReset)
        .Field("AutoResetTimeout", &ThirdPersonCameraMode::AutoResetTimeout)
        .Field("AutoResetSpeed", &ThirdPersonCameraMode::AutoResetSpeed)
        .Field("AutoAimSensitivity", &ThirdPersonCameraMode::AutoAimSensitivity)
        .Field("AutoAimDuration", &ThirdPersonCameraMode::AutoAimDuration);
}

void ThirdPersonCameraMode::Init() {
    FollowCameraMode::Init();
    // Without this, the first frame would measure a move from the world's origin.
    lastFollowedPoint_ = Target->Position();
}

void ThirdPersonCameraMode::PostUpdate() {
    UpdateFOV();
    if (const auto look = input_->Find<Vec2>(InputType::Rotate)) {
        rotationInput_ = RotateCamera(*look);
        // Stays set after the player lets go, until UpdateAutoReset finishes the swing.
        hasRotated_ = hasRotated_ || rotationInput_;
    }
    const float speed = MeasureSpeed();
    UpdateFollow(speed);
    UpdateDistance();
    UpdateYRotation(speed);
    UpdateDir();
    UpdateAutoAim();
}

float ThirdPersonCameraMode::MeasureSpeed() {
    // The exchange hands back the last frame's point while storing the new one, so a second call
    // in the same frame would measure no movement.
    const Vec3 move = FollowedPoint() - std::exchange(lastFollowedPoint_, FollowedPoint());
    // With frames of 0.02 s the cap limits the speed to 250.
    return std::min(move.Flat().Length(), kLongestFrameMove) / Time::Delta();
}

void ThirdPersonCameraMode::UpdateFollow(float speed) {
    // Normalised, so only the direction of the stick counts: (1, 1) gives about 0.71 and pure
    // forward gives 0, which leaves the yaw alone.
    const float sideways = input_->GetInput(InputType::Move, Vec2{}).Normalized().x;
    angles_.Yaw +=
        Clamp01(rotationInputTimeout_) * speed * Tuning("FollowCoef") * sideways * kFollowTurnRate * Time::Delta();
}

void ThirdPersonCameraMode::UpdateYRotation(float speed) {
    if (rotationInput_ || speed <= kStandingSpeed) return;
    // Speed 5, a tuning of 0.5 and a frame of 0.02 s cover 5% of the remaining pitch. The clamp
    // keeps a long frame from overshooting.
    const float share = Clamp01(rotationInputTimeout_) * Clamp01(speed * Tuning("AutoYRotation") * Time::Delta());
    angles_.Pitch = engine::Lerp(angles_.Pitch, TunedPitch("DefaultYRotation"), share);
}

void ThirdPersonCameraMode::UpdateDir() {
    // Replaces whatever the earlier steps did to the angles in this frame.
    if (IsHeldBehind()) angles_ = BehindTarget();
    const Vec3 direction = Math::ToCartesian(angles_);
    PlaceCamera(AutoReset ? UpdateAutoReset(direction) : direction);
}

Vec3 ThirdPersonCameraMode::UpdateAutoReset(Vec3 direction) {
    // Look input refills the countdown, so the swing waits for an unbroken pause.
    resetTimeout_ = IsBeingTurned() ? AutoResetTimeout : resetTimeout_ - Time::Delta();
    if (resetTimeout_ >= 0 || !hasRotated_) return direction;

    const Spherical goal = BehindTarget();
    // The flag drops once yaw and pitch are both close, and no further swing starts until the
    // player turns again. The yaw difference is wrapped: 3.1 against -3.1 counts as about 0.08,
    // not 6.2.
    hasRotated_ = std::abs(Math::ToPIRange(goal.Yaw - angles_.Yaw)) >= kSwingDoneRadians ||
                  std::abs(goal.Pitch - angles_.Pitch) >= kSwingDoneRadians;
    return Slerp(direction, Math::ToCartesian(goal), Time::Delta() * AutoResetSpeed * kSwingRate);
}

void ThirdPersonCameraMode::UpdateAutoAim() {
    const auto targets = IAutoAim::instance;
    if (!targets || !targets->IsAutoAimOn()) return;
    const Ref<Object> enemy = targets->AutoAimedTarget();
    // A null enemy passes, because the release below must still run when the target is lost.
    if (enemy && !enemy->IsActive()) return;

    const bool aiming = enemy && input_->GetInput(InputType::Aim, false);
    // A finished pull stays blocked until Aim is released or the enemy is gone; this then allows
    // the next one.
    if (autoAimPerformed_ && !aiming) {
        autoAimPerformed_ = false;
        autoAimSeconds_ = 0;
    } else if (!autoAimPerformed_ && aiming) {
        // Not normalised, so that a far enemy pulls harder.
        const Vec3 toEnemy = enemy->Position() + targets->TargetLocalOffset() - Rig().Position();
        // The share is scaled by frame time, so the pull builds up over several frames.
        Rig().SetForward(Lerp(Rig().Forward(), toEnemy, AutoAimSensitivity * Time::Delta()));
        autoAimSeconds_ += Time::Delta();
        autoAimPerformed_ = autoAimSeconds_ >= AutoAimDuration;
    }
}

}  // namespace game
