/*
 * Adds two things to the follow camera: a distance that grows with filtered speed, and a turn that
 * starts by itself. The deriving mode must feed velocityFilter_. It should call RotateByControls
 * before UpdateAutoReset, which relies on the input timer and on angles_ as refreshed there.
 */
#include "game/camera_input/modes/chase_camera_mode.h"

#include "game/camera_input/controls/controls.h"
#include "game/camera_input/controls/input_names.h"

namespace game {

namespace {

constexpr float kMetresPerSecondToKmh = 3.6f;
/// Having begun at "WhenRotateSpeed", the camera keeps following down to this share of it.
constexpr float kKeepFollowingShare = 0.1f;
constexpr float kReachedDegrees = 0.16f;

}  // namespace

float ChaseCameraMode::WantedDistance() const {
    // With "SpeedRollback" 0.02, a speed of 25 gives 0.5 and stretches a distance of 6 to 9. The
    // clamp stops the stretch at double.
    const float rollback = engine::Clamp01(Tuning("SpeedRollback") * velocityFilter_.GetValue().Length());
    return Tuning("Distance") * (1 + rollback);
}

void ChaseCameraMode::RotateByControls() {
    if (RotateCamera({Controls::GetAxis(input_names::kHorizontalR), Controls::GetAxis(input_names::kVerticalR)})) {
        turnRate_ = Tuning("AutoTurnMinSpeed");
    }
}

void ChaseCameraMode::UpdateAutoReset(Vec3 velocity, float goalPitch) {
    if (!Option("AutoReset")) return;
    resetTimeout_ = IsBeingTurned() ? Tuning("AutoResetTimeout") : std::max(resetTimeout_ - Time::Delta(), 0.0f);
    if (resetTimeout_ > 0) {
        followsTravel_ = false;
        return;
    }

    // Two thresholds keep the camera from flickering between states: with 20 km/h configured,
    // following starts above 20 and ends at 2.
    const float threshold = Tuning("WhenRotateSpeed") * (followsTravel_ ? kKeepFollowingShare : 1);
    followsTravel_ = velocity.Length() * kMetresPerSecondToKmh > threshold;
    if (!followsTravel_) turnRate_ = Tuning("AutoTurnMinSpeed");
    // When the travel is not followed, the yaw is its own goal and only the pitch moves.
    TurnToward({followsTravel_ ? Math::ToSpherical(velocity).Yaw : angles_.Yaw, goalPitch});
}

void ChaseCameraMode::TurnToward(Spherical goal) {
    const Vec3 current = Math::ToCartesian(angles_);
    const Vec3 wanted = Math::ToCartesian(goal);
    const float remaining = Angle(current, wanted);
    const float slowest = Tuning("AutoTurnMinSpeed");

    turnRate_ = engine::Clamp(turnRate_ + Tuning("AutoTurnAcceleration") * Time::Delta(), std::min(slowest, remaining),
                              Tuning("AutoTurnMaxSpeed"));
    angles_ = Math::ToSpherical(RotateTowards(current, wanted, engine::ToRadians(turnRate_ * Time::Delta())));
    // Close to the goal the rate falls back, so the next turn speeds up from the slowest again.
    if (remaining < kReachedDegrees) turnRate_ = slowest;
}

}  // namespace game
