// Climbing walls.
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/config/config_modes.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/movement/tweener.h"
#include "game/player/rope/rope.h"
#include "game/player/sensors/climbing_sensors.h"
#include "game/weapons/holding/weapon_controller.h"

namespace game {
namespace {

constexpr float kOverTheTopSeconds = 0.2f;
constexpr float kOverTheTopReach = 1 / 1.5f;
constexpr float kCornerDot = 0.8f;  ///< contact normals that agree less than this belong to two walls

}  // namespace

// Acts only on a change, so the camera configuration is not set again on each call while the wall
// stays the same.
void AnimationController::SetHasWall(bool value) {
    if (std::exchange(hasWall_, value) == value) return;
    CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode(value ? camera::config_modes::kWallClimb
                                                                                 : camera::config_modes::kDefault);
}

// The normal must be known before jumping off, because the push goes along it. Climbing without a
// wall falls back to Move.
void AnimationController::WallClimbCheck() {
    AnimOnGround ? SetHasWall(false) : CheckClimbSensors();
    if (!IsWallClimbing()) return;
    if (input.jump && WallNormal != Vec3::Zero()) {
        JumpOffTheWall();
    } else if (!hasWall_) {
        animState = AnimState::Move;
    }
}

void AnimationController::CheckClimbSensors() {
    if (!climbingSensors) return;
    const ClimbingSensors::Reading reading = climbingSensors->CheckWall();
    SetHasWall(reading.HasWall);

    // A jump that is still rising beside a wall is not caught by it, so the player can get away.
    if (input.jump && hasWall_ && rbody->Velocity().y > 0) {
        if (weaponController) weaponController->ActivateFists();
    } else if (reading.ShouldClimbToTop && IsWallClimbing() && !tweening) {
        ClimbOverTheTop();
    } else if (hasWall_ && !tweening && !input.jump && ropeState != RopeShootState::FlyStarting) {
        HoldTheWall();
    }
}

void AnimationController::ClimbOverTheTop() {
    // Keeps CheckClimbSensors from starting a second climb or holding the wall until the tween's
    // callback clears it.
    tweening = true;
    const Vec3 onTop = climbingSensors->TopPoint->LocalPosition() + Vec3::Forward() * kOverTheTopReach;
    Tweener::Instance()->MoveTo(Host(), Host().PointToWorld(onTop), kOverTheTopSeconds,
                                {this, [this] { tweening = false; }});
}

void AnimationController::HoldTheWall() {
    // A rope flight that meets a wall ends here.
    if (ropeState == RopeShootState::Flying) RopeFlyCancel();
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    if (rope && rope->RopeEnabled()) rope->Disable();

    animState = AnimState::WallClimb;
    rbody->SetUsesGravity(false);
    strafeAmount = input.inputMove.x;
    forwardAmount = input.inputMove.y;
}

void AnimationController::JumpOffTheWall() {
    animState = defAnimState;
    // The wall is still close at this moment, and active sensors could catch the body again at
    // once.
    if (climbingSensors) climbingSensors->DisableSensorsForJumpOffTheWall();
    rbody->AddForce(WallNormal * JumpOffTheWallForce, engine::Push::Impulse);
}

// Adds up the climbable contact normals and turns the body to face against the result. Normals (0,
// 0, -1) and (-1, 0, 0) have a dot product of 0, below 0.8, so they mark a corner through
// reverseTurn.
void AnimationController::FaceWall(const engine::Contact& collision) {
    WallNormal = {};
    reverseTurn = false;
    for (const engine::ContactPoint& point : collision.Points) {
        if (WallNormal != Vec3::Zero() && Dot(WallNormal, point.Normal) < kCornerDot) reverseTurn = true;
        if (IsClimbAngle(point.Normal)) WallNormal += point.Normal;
    }
    // A zero sum has no direction to normalise or to face.
    if (WallNormal == Vec3::Zero() || !hasWall_) return;
    WallNormal = WallNormal.Normalized();
    Host().SetForward(-WallNormal);
}

// The absolute value treats a wall leaning toward the player like one leaning away.
bool AnimationController::IsClimbAngle(Vec3 normal) const {
    return std::abs(normal.y) < climbDotParameter;
}

void AnimationController::ClimbWith(Vec3 animatedVelocity) {
    // The animation supplies the sideways and upward motion, while forward is replaced by a steady
    // push into the wall. In a corner that push is 0.
    const Vec3 local = Host().DirectionToLocal(animatedVelocity).WithZ(reverseTurn ? 0 : ClimbingForwardSpeed);
    rbody->SetVelocity(Host().DirectionToWorld(local));
}

}  // namespace game
