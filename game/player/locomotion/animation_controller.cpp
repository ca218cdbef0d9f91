// Set-up, the order of a step, and the state machine.
#include "game/player/locomotion/animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact.h"
#include "game/actors/sensors/surface_sensor.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/core/globals/layer_names.h"
#include "game/player/player.h"
#include "game/player/sensors/climbing_sensors.h"
#include "game/weapons/holding/weapon_controller.h"

namespace game {

using engine::Animator;

void AnimationController::Initialization() {
    ComponentInitialize();
    // Must follow ComponentInitialize: it ends in UpdatePlayerStats, which does nothing until
    // player has been found.
    SetUpAnimator();
    cameraTransform = CameraManager::Instance()->RigCamera->Host();
    buildingLayers_ = LayerMask::Named({layer_names::kSimpleStatic, layer_names::kComplexStatic});
}

void AnimationController::ComponentInitialize() {
    // A second set-up may find the body crouched or in flight: its measures stay those of the first.
    const bool isFirst = !rbody;
    rbody = Host().Get<engine::Body>();
    if (isFirst) defaultDrag = rbody->Drag();
    coll = Host().Get<engine::Collider>();
    weaponController = Host().Find<WeaponController>();
    player = Host().FindInParents<Player>();
    climbingSensors = Host().FindInChildren<ClimbingSensors>();
    if (!SurfaceSensor) SurfaceSensor = Host().FindInChildren<game::SurfaceSensor>();
    if (!MainAnimator) MainAnimator = Host().FindInChildren<Animator>();

    capsule = coll.As<engine::CapsuleCollider>();
    // The capsule stays empty after this, and neither the original height nor the centre is set.
    if (!capsule) return Log::Error(" collider cannot be cast to CapsuleCollider");
    if (isFirst) originalHeight = capsule->Height();
    // Half the height puts the capsule's foot at the host's origin: one 1.8 high is centred 0.9
    // above it.
    capsule->SetCenter(Vec3::Up() * (capsule->Height() / 2));
}

void AnimationController::SetUpAnimator() {
    MainAnimator = Host().Find<Animator>();
    for (const Ref<Animator>& animator : Host().FindAllInChildren<Animator>()) {
        // Looks for a donor: an animator other than the main one that has a rig. The main animator
        // takes over that rig, the donor is destroyed, and the search stops at the first.
        if (!MainAnimator || animator == MainAnimator || !animator->Rig()) continue;
        MainAnimator->SetRig(animator->Rig());
        animator->Destroy();
        break;
    }
    UpdatePlayerStats();
}

void AnimationController::UpdatePlayerStats() {
    if (!player) return;
    meleeWeaponAttackSpeedMultipler = player->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    const float flightFactor = player->stats.GetPlayerStat(StatsList::SuperFlySpeedMult);
    // Computed from the default speeds and not from the current ones, so repeated calls do not
    // compound. A default of 10 with a factor of 1.5 gives 15, and 7.5 for strafing and flying
    // backwards.
    SuperFlySpeed = SuperFlyDefaultSpeed * flightFactor;
    SuperFlyStrafeSpeed = SuperFlyBackwardsSpeed = SuperFlySpeed / 2;
    SuperFlySprintSpeed = SuperFlyDefaultSprintSpeed * flightFactor;
}

// Runs one step. Flight and animation state are settled first, because the later stages depend on
// them. The body's velocity is then copied into a member, which the stages share, and is written
// back at the end.
void AnimationController::Move(Input controllerInput) {
    if (!MainAnimator) return;
    input = controllerInput;
    if (player) ManageSuperFlying();
    UpdateAnimState();
    if (!superFlying_) CheckForObstacles();

    lookPos = input.lookPos;
    // From here to the last line, a stage should change this copy: a velocity set on the body
    // itself would be overwritten by the final SetVelocity.
    velocity = rbody->Velocity();
    ConvertMoveInput();
    TurnTowardsCameraForward();
    ScaleCapsule();
    ApplyExtraTurnRotation();
    AnimOnGroundCheck();
    SetFriction();

    if (!superFlying_) {
        // A swimmer is never treated as falling, even with no ground below; it goes on to the test
        // for sticking to the ground.
        if (!AnimOnGround && !IsSwimming()) {
            HandleAirborneVelocities();
        } else if (ShouldStickToTheGround()) {
            HandleGroundedVelocities();
        }
    }
    if (player && EnableClimbWalls && !superFlying_) WallClimbCheck();
    if (player && IsRopeAllowed()) HandleRopeStage();

    UpdateAnimator();
    rbody->SetVelocity(velocity);
}

void AnimationController::UpdateAnimState() {
    // Refreshed before the switch, which falls back on it when no input claims the state.
    defAnimState = superFlying_ ? AnimState::Fly : AnimState::Move;
    switch (animState) {
        case AnimState::Move:
        case AnimState::MoveAim:
        case AnimState::Crouch:
        case AnimState::Fly:
        case AnimState::FlyAim:
            // The order sets the priority: death, crouch, aim, then the default. With crouch and
            // aim both held, a body on the ground crouches, while one in a fly state ignores the
            // crouch and takes FlyAim.
            if (input.die) {
                animState = AnimState::Death;
            } else if (input.crouch && !IsInFlyState()) {
                animState = AnimState::Crouch;
            } else if (input.AttackState.Aim) {
                animState = IsInFlyState() ? AnimState::FlyAim : AnimState::MoveAim;
            } else {
                animState = defAnimState;
            }
            break;
        case AnimState::Death:
            if (input.reset) animState = defAnimState;
            break;
        case AnimState::Jump:
            // Of the ways out of a jump, only the change to super-flight is made here.
            if (superFlying_) animState = AnimState::Fly;
            break;
        case AnimState::Obstacle:
        case AnimState::WallClimb:
        // These states ignore the input here and last until code outside this switch changes them.
        case AnimState::GetInOutVehicle: break;
    }
}

const game::SurfaceSensor& AnimationController::Surface() const {
    return *SurfaceSensor;
}

void AnimationController::Reset() {
    // A vault that is cut short would leave the capsule off.
    if (animState == AnimState::Obstacle) ClimbEnd();
    HoldFlightImmunities(false, false);
    superFlying_ = false;

    // A die flag left set would send the closing Move straight back to Death. Inputs not named
    // here, such as the look position, are kept.
    input.AttackState.Aim = input.crouch = input.jump = input.die = input.shootRope = false;
    AnimOnGround = true;
    // The default may still be Fly from the last step. The closing Move works it out again, and as
    // Fly is one of the states it re-evaluates, the body ends in Move if super-flight stays off.
    animState = defAnimState;
    SetHasWall(false);
    forwardAmount = strafeAmount = turnAmount = 0;
    velocity = prevFallVelocity = {};
    if (SurfaceSensor) SurfaceSensor->SetAboveGround(true);
    Move(input);
}

void AnimationController::OnStep() {
    ++FUCounts;
    if (UseSuperFly) AutoResetButtonsState();
}

void AnimationController::OnContactEnter(const engine::Contact& contact) {
    // The rope branch below reads the first contact point, so a contact without points cannot be
    // used.
    if (!contact.Other || contact.Points.empty()) return;
    const int layer = contact.Other->Host().Layer();
    if (superFlying_ && buildingLayers_.Has(layer)) collisionNormal = contact.Impulse.Normalized();

    if (ropeState == RopeShootState::Flying && WallsLayerMask.Has(layer)) {
        // The place actually hit replaces the rope's target, and its normal decides whether the
        // flight ends on a climbable wall or is cancelled.
        target.Point = contact.Points.front().Position;
        target.Normal = contact.Points.front().Normal;
        IsClimbAngle(target.Normal) ? RopeFlyFinish() : RopeFlyCancel();
    }
}

void AnimationController::OnContactStay(const engine::Contact& contact) {
    if (IsWallClimbing()) FaceWall(contact);
}

void AnimationController::OnContactExit(const engine::Contact& contact) {
    if (superFlying_ && contact.Other && buildingLayers_.Has(contact.Other->Host().Layer())) collisionNormal = {};
}

bool AnimationController::IsSwimming() const {
    return player && player->IsSwiming;
}

bool AnimationController::CanShootInCurrentState() const {
    // A rope or a wall climb rules out shooting. Otherwise flyers and swimmers need no ground, but
    // a body that is jumping or falling does.
    return !ropeIsActive && !IsWallClimbing() && (superFlying_ || IsSwimming() || AnimOnGround);
}

bool AnimationController::NeedSpeedCheckInCurrentState() const {
    return !superFlying_ && !useSuperheroLandings && !useRope && AnimOnGround && isGetinOutState;
}

bool AnimationController::NeedCollisionCheckInCurrentState() const {
    // Rope use and gliding suspend the check outright; super-flight does so only with
    // RDCollInvulOnFly set.
    return !ropeIsActive && !gliding_ && !(superFlying_ && RDCollInvulOnFly);
}

bool AnimationController::CanRotate() const {
    // Both aiming states, MoveAim and FlyAim, are left out.
    return animState == AnimState::Move || animState == AnimState::Fly || animState == AnimState::Crouch;
}

void AnimationController::SetSpeedMults(Vec2 multipliers) {
    moveSpeedMultiplier = multipliers.x;
    animSpeedMultiplier = multipliers.y;
}

void AnimationController::KeepOnlyYaw() {
    const Vec3 heading = Host().Forward().Flat().Normalized();
    // Facing straight up or down flattens to zero, which gives no heading, so the body is left as
    // it is. An upright body needs no change.
    if (heading != Vec3::Zero() && Host().Up() != Vec3::Up()) Host().SetForward(heading);
}

}  // namespace game
