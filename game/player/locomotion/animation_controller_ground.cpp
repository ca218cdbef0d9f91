// Steering, the capsule, and keeping to the ground.
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "game/actors/sensors/surface_sensor.h"
#include "game/player/locomotion/animation_controller.h"

namespace game {
namespace {

using engine::CapsuleAxis;
using engine::Physics;

constexpr float kStandingAmount = 0.01f;  ///< a forward amount below this is standing still
constexpr float kAutoTurnGain = 0.001f;

constexpr float kHeightChangeSpeed = 4;  ///< metres a second
// Half of the height rate, because the centre sits at half the height. Shrinking from 2 to 1 takes
// 0.25 s, and so does the centre's way from 1 to 0.5, which keeps the capsule's bottom at the
// feet.
constexpr float kCentreChangeSpeed = 2;
constexpr float kHeightTolerance = 0.01f;
constexpr Vec3 kUprightCentre{0, 1, 0};
constexpr Vec3 kLyingCentre{0, 0.55f, 0};

constexpr float kStepLookAhead = 0.7f;  ///< ground this near ahead of the feet is a step up, not to be pulled down from
constexpr float kSlowestSticking = 0.1f;
constexpr float kFarFromGround = 0.2f;
constexpr float kRestingGap = 0.03f;  ///< a capsule on a slope rests this far above the ground below its middle
constexpr int kStepsPerFallSample = 5;
constexpr float kTakeOffShare = 0.5f;  ///< of the jump's speed, which a body that is taking off still rises at

}  // namespace

// Turns the move input into turnAmount, forwardAmount and strafeAmount. The input is scaled in
// place, so a second call on the same input would scale it twice.
void AnimationController::ConvertMoveInput() {
    if (!input.sprint) {
        input.camMove *= moveToSprintMultiplier;
        input.inputMove *= moveToSprintMultiplier;
    }
    // While aiming, or flying without sprint, the stick axes are used directly and the body does
    // not turn toward the movement.
    if (input.AttackState.Aim || (superFlying_ && !input.sprint)) {
        turnAmount = 0;
        forwardAmount = input.inputMove.y;
        strafeAmount = input.inputMove.x;
        return;
    }
    // In the body's own frame, a move straight to its right is (1, 0, 0) and gives a turnAmount of
    // about 1.57 radians.
    const Vec3 local = Host().DirectionToLocal(input.camMove);
    // Turning a zero vector can give it a negative zero z, which reads as straight behind.
    turnAmount = HasMoveInput() ? engine::Atan2(local.x, local.z) : 0;
    forwardAmount = local.z;
    strafeAmount = local.x;
}

// Adds to turnAmount, so it has to follow ConvertMoveInput, which overwrites that value. With the
// camera 90 degrees away and an autoTurnSpeed of 2 it adds 90 * 2 * 0.001 = 0.18.
void AnimationController::TurnTowardsCameraForward() {
    if (std::abs(forwardAmount) >= kStandingAmount) return;
    const Vec3 look = Host().DirectionToLocal(lookPos - Host().Position());
    const float angle = engine::ToDegrees(engine::Atan2(look.x, look.z));
    if (std::abs(angle) > advancedSettings.autoTurnThresholdAngle) {
        turnAmount += angle * advancedSettings.autoTurnSpeed * kAutoTurnGain;
    }
}

void AnimationController::ApplyExtraTurnRotation() {
    if (!CanRotate() || turnAmount == 0) return;
    // forwardAmount is the blend share: 0 gives the stationary speed and 1 the moving speed.
    const float speed =
        engine::Lerp(advancedSettings.stationaryTurnSpeed, advancedSettings.movingTurnSpeed, forwardAmount);
    Host().Turn(Quat::Euler(0, turnAmount * speed * Time::Delta(), 0));
}

void AnimationController::ScaleCapsule() {
    if (!capsule) return;
    float height = originalHeight;
    if (animState == AnimState::Crouch && AnimOnGround) height *= advancedSettings.crouchHeightFactor;
    if (IsInFlyState()) height *= advancedSettings.FlyHeightFactor;

    if (std::abs(capsule->Height() - height) > kHeightTolerance) {
        capsule->SetHeight(engine::MoveTowards(capsule->Height(), height, kHeightChangeSpeed * Time::Delta()));
    }
    capsule->SetCenter(MoveTowards(capsule->Center(), Vec3::Up() * (height / 2), kCentreChangeSpeed * Time::Delta()));
}

void AnimationController::SetCapsuleToVertical() {
    // Returning early for an upright capsule keeps the centre that ScaleCapsule is moving from
    // being reset on every call.
    if (!capsule || capsule->Axis() == CapsuleAxis::Y) return;
    capsule->SetAxis(CapsuleAxis::Y);
    capsule->SetCenter(kUprightCentre);
}

void AnimationController::SetCapsuleToHorizontal() {
    if (!capsule) return;
    capsule->SetAxis(CapsuleAxis::Z);
    capsule->SetCenter(kLyingCentre);
}

// Sweeps a sphere of half the capsule's radius upward from the feet; a hit forces a crouch. For a
// height of 2 and a radius of 0.5, the sphere starts at 0.25 and travels 1.75, so its centre ends
// at a height of 2.
void AnimationController::PreventStandingInLowHeadroom() {
    if (input.crouch || !capsule) return;
    const float radius = capsule->Radius() / 2;
    if (Physics::CastSphere(Host().Position() + Vec3::Up() * radius, radius, Vec3::Up(), originalHeight - radius)) {
        animState = AnimState::Crouch;
    }
}

void AnimationController::AnimOnGroundCheck() {
    if (animState == AnimState::Obstacle) return;
    if (IsSwimming() && !ropeIsActive) {
        rbody->SetUsesGravity(false);
        animState = AnimState::Move;
        SetGliding(false);
    }

    // A body that has just jumped still sees the ground for a few steps.
    const bool isTakingOff = velocity.y >= jumpPower * kTakeOffShare && !superFlying_;
    // With a jumpPower of 8 this is skipped while velocity.y is 4 or more. Sensing earlier would
    // end the Jump state and let the body be treated as landed.
    if (!isTakingOff) SenseGround();

    // Sampled after SenseGround, so a landing found in this call reports the velocity from an
    // earlier sample and not the one at the moment of contact.
    if (FUCounts >= kStepsPerFallSample) {
        prevFallVelocity = Host().DirectionToLocal(velocity);
        FUCounts = 0;
    }
}

void AnimationController::SenseGround() {
    // A missing sensor counts as being in the air. StickToGround can therefore use the sensor
    // untested, as it is called only when AnimOnGround is true.
    const bool wasOnGround = std::exchange(AnimOnGround, SurfaceSensor && SurfaceSensor->AboveGround());
    const bool sticks = AnimOnGround && ShouldStickToTheGround() && !superFlying_;
    // Gravity is off while sticking, because StickToGround moves the body down itself. Flight and
    // swimming set gravity on their own and are left out.
    if (!superFlying_ && !IsSwimming()) rbody->SetUsesGravity(!sticks);
    if (!AnimOnGround) {
        lastAirTime = Time::Now();
        return;
    }

    if (sticks) {
        StickToGround();
        SetGliding(false);
    }
    if (animState == AnimState::Jump) animState = defAnimState;
    // Runs only on the change from air to ground. The sideways speed is dropped after the callback
    // has received the fall velocity.
    if (!wasOnGround && !superFlying_ && OnFallImpactCallback) {
        OnFallImpactCallback(prevFallVelocity);
        velocity = {0, velocity.y, 0};
    }
}

void AnimationController::StickToGround() {
    const Vec3 position = Host().Position();
    if (velocity.y > 0) return;
    if (Physics::CastRay(position, Host().Forward(), kStepLookAhead, advancedSettings.GroundLayerMask)) return;

    const float stickiness = advancedSettings.groundStickyEffect;
    const Vec3 ground = position.WithY(SurfaceSensor->CurrGroundSurfaceHeight());
    // For a standing body with a stickiness of 5 and a delta of 0.02 s, the pull is 0.1 * 0.02 * 5
    // = 0.01 per call. With a gap above 0.2 the speed is at least 5, giving 0.5, and MoveTowards
    // stops at the ground.
    float speed = std::max(Dot(velocity, Host().Forward()), kSlowestSticking);
    if (Distance(position, ground) > kFarFromGround) speed = std::max(speed, stickiness);

    // Pulling a standing body into a slope would make it creep downhill.
    const float tolerance = HasMoveInput() ? engine::kTinyLength : kRestingGap;
    if (Distance(position, ground) > tolerance)
        Host().SetPosition(MoveTowards(position, ground, speed * Time::Delta() * stickiness));
    KeepOnlyYaw();
}

bool AnimationController::ShouldStickToTheGround() const {
    return animState != AnimState::Jump && !IsWallClimbing() && !IsInFlyState() && !ropeIsActive && !IsSwimming();
}

// High friction holds a standing body on a slope. Moving, flying or being in the air uses none, so
// that contacts do not brake the body.
void AnimationController::SetFriction() {
    if (AnimOnGround && !superFlying_ && !HasMoveInput()) {
        coll->SetSurface(advancedSettings.highFrictionMaterial);
    } else {
        coll->SetSurface(advancedSettings.zeroFrictionMaterial);
        rbody->SetRotationLock(engine::RotationLock::XZ);
    }
}

void AnimationController::HandleGroundedVelocities() {
    // Flattened before the jump is handled, since doing it afterwards would wipe out any upward
    // speed the jump has set.
    velocity = HasMoveInput() ? velocity.Flat() : Vec3::Zero();
    if (input.jump && CanJump()) StartJump();
    if (CharacterModel) CharacterModel->SetLocalRotation({});
}

}  // namespace game
