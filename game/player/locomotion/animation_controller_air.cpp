// Jumping, vaulting, falling and gliding.
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_draw.h"
#include "game/actors/body/animator_parameters.h"
#include "game/actors/body/animator_states.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/movement/obstacle_helper.h"
#include "game/player/movement/tweener.h"
#include "game/services/analytics/app_event_tracker.h"

namespace game {
namespace {

using engine::Physics;

constexpr engine::AnimationName kGroundedState = animator_states::kGrounded;

constexpr float kHeadroomInset = 0.2f;  ///< the ray starts this far below the capsule's top
constexpr float kHeadroomRay = 0.7f;
constexpr float kDebugRaySeconds = 10;
constexpr float kForwardNudge = 0.1f;  ///< metres a second that a player gains in each airborne step
constexpr float kGlideRayLift = 0.1f;

constexpr float kVaultReach = 3;
constexpr float MaxmaxHeightObstacle = 3;
constexpr float kVaultTurnSeconds = 0.3f;
constexpr float kVaultClearance = 0.1f;

}  // namespace

// The animator must already be in its grounded state, so a jump is refused while the landing clip
// still plays, even if animState allows it. The delay counts from lastAirTime, which stops a held
// button from jumping again right after touchdown.
bool AnimationController::CanJump() const {
    const bool stateAllows = animState == AnimState::Move || animState == AnimState::Jump || IsWallClimbing() ||
                             animState == AnimState::GetInOutVehicle;
    return stateAllows && MainAnimator->CurrentState().Is(kGroundedState) &&
           Time::Now() > lastAirTime + advancedSettings.jumpRepeatDelayTime && HasHeadroomToJump();
}

bool AnimationController::HasHeadroomToJump() const {
    const Vec3 up = Host().Up();
    // With the body upright, the ray starts 0.2 below the top of the bounds and is 0.7 long, so it
    // finds ceilings up to 0.5 above the head. Only layers in GroundLayerMask count.
    const Vec3 origin = coll->WorldBounds().Max() - up * kHeadroomInset;
    if (DebugLog) engine::DebugDraw::Line(origin, origin + up * kHeadroomRay, Color::White(), kDebugRaySeconds);
    return !Physics::CastRay(origin, up, kHeadroomRay, advancedSettings.GroundLayerMask);
}

void AnimationController::StartJump() {
    JumpEvent.Raise();
    // Must be cleared in the same step: while it is set, OnRootMotion overwrites the body's
    // velocity with a flat one, which would cancel the rise.
    AnimOnGround = false;
    animState = AnimState::Jump;
    // Sideways speed comes from the stick alone, so the run-up speed is not carried over: a
    // centred stick gives a straight upward jump.
    velocity = (input.camMove * airSpeed).WithY(jumpPower);
    AppEventTracker::Push_MovementEvent(Feature_MOVEMENT::ACTION_NAME::_jump);
}

void AnimationController::HandleAirborneVelocities() {
    rbody->SetUsesGravity(!ropeIsActive && !IsWallClimbing());
    if (useGravityMults) {
        // In the air, Move means falling, since StartJump sets Jump and the speed check below
        // turns it back to Move. That check runs later, so the fall multiplier takes over one step
        // after the change.
        gravityMultiplier = animState == AnimState::Move ? fallGravityMultiplier : jumpGravityMultiplier;
    } else {
        // Height is kept out of the blend by passing velocity.y as its own target. With airControl
        // 2 and a step of 0.02 s, 4% of the gap to the wanted sideways speed closes in each step.
        velocity = Lerp(velocity, (input.camMove * airSpeed).WithY(velocity.y), Time::Delta() * airControl);
    }
    // The engine already applies gravity once, so only the difference is added: a multiplier of 1
    // adds nothing, 1.5 adds half the body's weight, and 0.5 takes half away.
    if (rbody->UsesGravity()) rbody->AddForce(Physics::Gravity() * ((gravityMultiplier - 1) * rbody->Mass()));
    // Bodies without a player skip the nudge, the change from Jump to Move, gliding and the speed
    // limit.
    if (!player) return;

    velocity += Host().Forward() * kForwardNudge;
    const float fallSpeed = -rbody->Velocity().y;
    if (animState == AnimState::Jump && fallSpeed > jumpToFallSpeed) animState = AnimState::Move;
    SetGliding(fallSpeed > fallToGlideSpeed && EnoughHeightForGlide());
    velocity.y = std::max(velocity.y, -MaxFallSpeed);
}

// Called in each airborne step of a player. The camera switches only when the value changes, while
// the drift is applied again in every gliding step.
void AnimationController::SetGliding(bool setGliding) {
    if (setGliding != gliding_) {
        const Ref<CameraManager> camera = CameraManager::Instance();
        if (setGliding) {
            camera->SetMode(Modes::Type::Fly);
        } else {
            camera->ResetCameraMode();
        }
        flyCameraEnabled = gliding_ = setGliding;
    }
    if (!gliding_) return;
    const Vec3 drift = Host().Forward().Flat().Normalized() * superheroAirSpeed;
    // Replaces the sideways velocity, air control included, and keeps the fall. With the defaults,
    // a full stick forward gives 5 + 10 = 15, a centred one 5, and a full stick back -5.
    velocity = (drift + input.camMove * superheroFastAirSpeed).WithY(velocity.y);
}

bool AnimationController::EnoughHeightForGlide() const {
    // Height matters only for starting. Once gliding, nearing the ground does not end it here; a
    // fall speed of fallToGlideSpeed or less does.
    if (gliding_) return true;
    const auto below = Physics::CastRayAll(Host().Position() + Vec3::Up() * kGlideRayLift, Vec3::Down(),
                                           MinHeightForGlide, advancedSettings.GroundLayerMask);
    // Triggers do not count as ground, and an empty list passes, so open air below allows the
    // glide. The ray starts 0.1 above the feet, so the default of 5 checks 4.9 below them.
    return std::all_of(below.begin(), below.end(), [](const engine::RayHit& hit) { return hit.Collider->IsTrigger(); });
}

bool AnimationController::CanClimb() const {
    const bool stateAllows =
        animState == AnimState::Move || animState == AnimState::MoveAim || animState == AnimState::GetInOutVehicle;
    return EnableClimbOverObstacles && input.jump && stateAllows && !ropeIsActive && AnimOnGround;
}

// A vault starts only for low and medium obstacles; with other results the state stays untouched.
// From here the clip's events drive it: ClimbStart lets the body move, ClimbEnd restores it.
void AnimationController::CheckForObstacles() {
    if (!CanClimb()) return;
    const Obstacle obstacle = ObstacleHelper::FindObstacle(Host().Position(), Host().Forward(), kVaultReach,
                                                           MaxmaxHeightObstacle, ObstaclesLayerMask);
    const bool isLow = obstacle.Type == ObstacleType::ObstacleLow;
    if (!isLow && obstacle.Type != ObstacleType::ObstacleMedium) return;

    animState = AnimState::Obstacle;
    // Keeps ApproachObstacleTop idle until the clip reaches ClimbStart.
    startClimbEvent = false;
    obstacleTop_ = obstacle.WallPoint;
    climbVelocity = isLow ? advancedSettings.climbVelocityLow : advancedSettings.climbVelocityMedium;
    climbTrigger = isLow ? animator_parameters::kClimbLow : animator_parameters::kClimbMedium;
    // The wall's normal points towards the body, so its flattened opposite makes the body face the
    // wall while staying upright.
    Tweener::Instance()->RotateTo(Host(), Quat::LookRotation(-obstacle.WallNormal.Flat()), kVaultTurnSeconds);
}

void AnimationController::ClimbStart() {
    startClimbEvent = true;
    rbody->SetUsesGravity(false);
    // The body is about to be moved by position through the obstacle's edge, which collision would
    // resist. ClimbEnd has to follow, as it turns collision and gravity back on.
    coll->SetEnabled(false);
}

void AnimationController::ApproachObstacleTop() {
    if (!startClimbEvent) return;
    // obstacleVelocity carries the damping's speed from one call to the next, so it must not be
    // changed in between.
    Host().SetPosition(SmoothDamp(Host().Position(), obstacleTop_ + Vec3::Up() * kVaultClearance, obstacleVelocity,
                                  Time::Delta() * climbVelocity, Time::Delta()));
}

void AnimationController::ClimbEnd() {
    startClimbEvent = false;
    // Returns to Fly if the body is in super-flight, otherwise to Move.
    animState = defAnimState;
    rbody->SetUsesGravity(true);
    coll->SetEnabled(true);
}

}  // namespace game
