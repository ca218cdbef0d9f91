/*
 * Drives an NPC's body and animator from one Input per frame. Move reads the body's velocity,
 * derives the turn, forward and strafe amounts, turns the body, looks for ground, and then sets
 * friction, animator parameters and the final velocity. These steps share the member fields, so
 * their order matters. On the ground root motion carries the body, and in the air the velocity is
 * steered here. Init borrows the NPC's parts and DeInit restores the settings that Move changes on
 * them, since the body outlives this controller.
 */
#include "game/npc/combat/smart_humanoid_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_surface.h"
#include "engine/reflect/description.h"
#include "game/actors/body/animator_parameters.h"
#include "game/core/globals/tags.h"
#include "game/core/globals/vehicle_type.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/explosions/explosion.h"
#include "game/npc/status/base_status_npc.h"
#include "game/weapons/ranged/aiming.h"

namespace game {
namespace {

using namespace animator_parameters;
using engine::Physics;

constexpr float kStandingAmount = 0.01f;  // a forward amount below this is standing still
// Above this forward or sideways amount the body counts as moving and loses its friction.
constexpr float kMovingAmount = 0.1f;
constexpr float kAutoTurnScale = 0.001f;
constexpr float kParameterDampTime = 0.1f;  // seconds

constexpr float kMaxCheckGroundVerticalVelocity = 5;  // m/s; rising faster is not standing
constexpr float kGroundRayLift = 0.5f;                // metres above the feet
constexpr float kGroundRayReach = 0.3f;               // metres below them
constexpr float kAirSpeed = 6;                        // m/s
constexpr float kAirControl = 2;

constexpr float kRobotEyeHeight = 3;  // metres
constexpr float kRobotReach = 5;      // metres

}  // namespace

ENGINE_TYPE(SmartHumanoidAnimationController);

void SmartHumanoidAnimationController::Describe(Description<SmartHumanoidAnimationController>& type) {
    using Self = SmartHumanoidAnimationController;
    type.Field("AutoTurnThresholdAngle", &Self::AutoTurnThresholdAngle)
        .Field("AutoTurnSpeed", &Self::AutoTurnSpeed)
        .Field("StationaryTurnSpeed", &Self::StationaryTurnSpeed)
        .Field("MovingTurnSpeed", &Self::MovingTurnSpeed)
        .Field("GroundLayerMask", &Self::GroundLayerMask)
        .Field("GroundStickyEffect", &Self::GroundStickyEffect)
        .Field("GravityMultiplier", &Self::GravityMultiplier)
        .Field("ZeroFrictionMaterial", &Self::ZeroFrictionMaterial)
        .Field("HighFrictionMaterial", &Self::HighFrictionMaterial)
        .Field("SmashPrefab", &Self::SmashPrefab);
}

void SmartHumanoidAnimationController::Init(BaseNPC& npc) {
    controlledAnimator = npc.NPCAnimator;
    rbody = npc.NPCRigidbody;
    rootTransform = npc.Host();
    mainCollider = npc.Host().Get<engine::Collider>();
    // Move replaces the surface every frame, so the original must be kept now for DeInit to put
    // back.
    originalSurface_ = mainCollider->Surface();
    // Starting as grounded keeps the first ground check from reporting a landing.
    onGround = true;
    controlledAnimator->SetBool(kOnGround, true);
}

void SmartHumanoidAnimationController::DeInit() {
    rbody->SetUsesGravity(true);
    controlledAnimator->UseRootMotion = true;
    mainCollider->SetSurface(originalSurface_);
}

bool SmartHumanoidAnimationController::CantMove() const {
    return controlledAnimator->GetBool(kForceGet);
}

void SmartHumanoidAnimationController::StartInCar(VehicleType vehicleType, bool force, bool driverDead) {
    controlledAnimator->SetInt(kVehicleType, static_cast<int>(vehicleType));
    controlledAnimator->SetBool(kForceGet, force);
    controlledAnimator->SetBool(kDeadInCar, driverDead);
    controlledAnimator->SetTrigger(kStartInCar);
}

void SmartHumanoidAnimationController::Smash(BaseStatusNPC& initiator, const std::vector<Ref<Object>>& ignored) {
    if (!SmashPrefab) return;
    // One metre ahead of the body, at the height of its origin.
    const Vec3 place = rootTransform->Position() + rootTransform->Forward();
    PoolManager::Instance()->GetFromPool(SmashPrefab, place).Get<Explosion>().Init(initiator, ignored);
}

void SmartHumanoidAnimationController::Move(const Input& input) {
    // The steps below work on this copy, which is written back at the end. A velocity set directly
    // on the body in between would be lost.
    velocity = rbody->Velocity();
    ConvertMoveInput(input);
    Turn(input.LookPos);
    GroundCheck();

    const bool moving = std::abs(forwardAmount) > kMovingAmount || std::abs(strafeAmount) > kMovingAmount;
    // High friction keeps a standing body from sliding down a slope. Without friction a moving one
    // does not drag, and a falling one does not cling to walls.
    mainCollider->SetSurface(moving || !onGround ? ZeroFrictionMaterial : HighFrictionMaterial);
    if (!onGround) HandleAirborneVelocities(input.CamMove);

    controlledAnimator->SetBool(kIsMoving, moving);
    UpdateAnimator(input.AttackState);
    rbody->SetVelocity(velocity);
}

void SmartHumanoidAnimationController::ConvertMoveInput(const Input& input) {
    const Vec3 local = rootTransform->DirectionToLocal(input.CamMove);
    // The angle from straight ahead to the wanted direction: a wish straight to the right, local
    // (1, 0, 0), gives 1.57 radians. Aiming replaces the forward and strafe amounts below but not
    // this angle.
    turnAmount = local == Vec3::Zero() ? 0 : engine::Atan2(local.x, local.z);
    forwardAmount = input.AttackState.Aim ? input.InputMove.y : local.z;
    strafeAmount = input.AttackState.Aim ? input.InputMove.x : local.x;
}

void SmartHumanoidAnimationController::Turn(Vec3 lookPos) {
    if (std::abs(forwardAmount) < kStandingAmount) {
        const Vec3 local = rootTransform->PointToLocal(lookPos);
        const float angle = engine::ToDegrees(engine::Atan2(local.x, local.z));
        // A standing body turns to its look point only past the threshold, so small shifts of the
        // target do not make it shuffle. At 90 degrees with an AutoTurnSpeed of 2 this adds 0.18.
        if (std::abs(angle) > AutoTurnThresholdAngle) turnAmount += angle * AutoTurnSpeed * kAutoTurnScale;
    }
    // The forward amount blends the two speeds. With 180 standing and 360 moving, an amount of 0.5
    // gives 270, and 0.5 radians left to turn then make 135 degrees a second.
    const float turnSpeed = engine::Lerp(StationaryTurnSpeed, MovingTurnSpeed, forwardAmount);
    if (turnAmount != 0) rootTransform->Turn(Quat::Euler(0, turnAmount * turnSpeed * Time::Delta(), 0));
}

void SmartHumanoidAnimationController::GroundCheck() {
    // Cleared first, so that the early return for a fast rise leaves the body airborne.
    const bool wasOnGround = std::exchange(onGround, false);
    if (velocity.y > kMaxCheckGroundVerticalVelocity) return;

    const Vec3 origin = rootTransform->Position() + Vec3::Up() * kGroundRayLift;
    // The ray starts 0.5 above the feet and is 0.8 long, so it ends 0.3 below them. All hits are
    // needed because a trigger volume may lie above the real ground.
    const auto hits = Physics::CastRayAll(origin, Vec3::Down(), kGroundRayLift + kGroundRayReach, GroundLayerMask);
    onGround = std::ranges::any_of(hits, [](const engine::RayHit& hit) { return !hit.Collider->IsTrigger(); });
    if (!onGround) return;

    // Called before the clamp below, so the listener gets the speed of the fall itself.
    if (!wasOnGround) OnFallImpactCallback(velocity);
    // A kerb must not throw it up, nor a step down leave it hanging.
    velocity.y = std::min(velocity.y, -GroundStickyEffect);
}

void SmartHumanoidAnimationController::HandleAirborneVelocities(Vec3 camMove) {
    // The target keeps the current vertical speed, so only the horizontal part is steered. A frame
    // of 0.02 seconds closes 0.04 of the gap to it.
    velocity = Lerp(velocity, (camMove * kAirSpeed).WithY(velocity.y), kAirControl * Time::Delta());
    // As a change of velocity: this runs each frame, and a force would act for a whole step each time.
    velocity += Physics::Gravity() * ((GravityMultiplier - 1) * Time::Delta());
    // The engine applies gravity once and the line above adds the rest, so a multiplier of 2 adds
    // one more share.
    rbody->SetUsesGravity(true);
}

void SmartHumanoidAnimationController::UpdateAnimator(const AttackState& attack) {
    engine::Animator& animator = *controlledAnimator;
    // In the air the animation must not move the body, or it would compete with the velocity
    // computed here.
    animator.UseRootMotion = onGround;
    animator.Speed = 1;
    animator.SetBool(kOnGround, onGround);
    animator.SetBool(kStrafe, attack.Aim);
    animator.SetFloat(kStrafeDir, strafeAmount);
    animator.SetDampedFloat(kForward, forwardAmount, kParameterDampTime);
    animator.SetDampedFloat(kTurn, turnAmount, kParameterDampTime);
    UpdateAttackAnimation(attack);
}

void SmartHumanoidAnimationController::UpdateAttackAnimation(const AttackState& attack) {
    engine::Animator& animator = *controlledAnimator;
    const bool melee = attack.MeleeAttackState != MeleeAttackState::None;
    // A smash takes the place of the melee blow and is never set together with it. The ray comes
    // last, so it is cast only for a robot that is attacking and has a smash prefab.
    const bool smash = melee && SmashPrefab && rootTransform->Tag() == "Robot" && HasRobotInFront();
    animator.SetBool(kDoSmash, smash);
    animator.SetBool(kDoMelee, melee && !smash);
    // Without a melee attack both numbers keep their last values, while the two flags above are
    // false.
    if (melee) {
        animator.SetInt(kMelee, static_cast<int>(attack.MeleeAttackState));
        animator.SetInt(kMeleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
    }

    animator.SetInt(kRangedWeaponType, static_cast<int>(attack.RangedWeaponType));
    animator.SetBool(kRangedWeaponShoot, attack.RangedAttackState == RangedAttackState::Shoot);
    animator.SetBool(kRangedWeaponRecharge, attack.RangedAttackState == RangedAttackState::Recharge);
}

bool SmartHumanoidAnimationController::HasRobotInFront() const {
    const auto hit = Physics::CastRay(rootTransform->Position() + Vec3::Up() * kRobotEyeHeight,
                                      rootTransform->Forward(), kRobotReach, IAiming::Instance()->AimingLayer());
    // The one reported hit decides, so the result is false when it belongs to anything but a
    // player or a robot.
    return hit && (hit->Collider->Host().Tag() == tags::kPlayer || hit->Collider->Host().Tag() == "Robot");
}

}  // namespace game
