// What the controller tells the animator, and what it does with the animator's motion.
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/actors/body/animator_parameters.h"
#include "game/core/globals/tags.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/explosions/explosion.h"
#include "game/player/aiming/target_manager.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

using namespace animator_parameters;
using engine::Animator;

constexpr float kDampSeconds = 0.1f;
constexpr float kMovingAmount = 0.1f;
constexpr float kAimSmoothingRate = 10;  ///< shares of the turn, a second
constexpr float kRobotReach = 4;

// Reads the weapon through PlayerManager, not through this controller's own weaponController.
// Without a controller or a weapon in hand the offset is zero.
Vec2 AimOffsetOfCurrentWeapon() {
    const Ref<WeaponController> weapons = PlayerManager::Instance()->WeaponController;
    return weapons && weapons->CurrentWeapon() ? weapons->CurrentWeapon()->AimOffset : Vec2::Zero();
}

}  // namespace

void AnimationController::UpdateAnimator() {
    Animator& animator = *MainAnimator;
    if (!animator.IsReady()) return;

    // On the ground, in super-flight and in water the clips take part in moving the body; in other
    // airborne states the velocity worked out by the controller stands.
    animator.UseRootMotion = AnimOnGround || superFlying_ || IsSwimming();
    // The drag stage is left out: DragStarting does not count as flying.
    animator.SetBool(kFlying, ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying);
    animator.SetBool(kNearWall, hasWall_);
    animator.SetBool(kGliding, gliding_);
    animator.SetBool(kIsFlying, superFlying_);
    animator.SetBool(kUseSuperheroLandings, useSuperheroLandings);
    animator.SetBool(kIsOnWater, IsSwimming());

    if (player && player->IsTransformer) {
        const bool sunk = player->IsDrowning;
        // Has to come after the general kIsOnWater above, which it overrides for a drowning
        // transformer.
        if (sunk) animator.SetBool(kIsOnWater, false);
        animator.SetFloat(kGroundedSpeedMultiplier,
                          sunk ? advancedSettings.UnderWaterSpeedMult : advancedSettings.DefaultSpeedMult);
    }
    if (input.reset || input.die) {
        // Death wins when both are requested. The opposite trigger is cleared because a trigger
        // stays set until a transition uses it, and a stale one could fire later.
        animator.SetTrigger(input.die ? kDie : kReset);
        animator.ClearTrigger(input.die ? kReset : kDie);
    }
    AnimateMoving(animator);
    AnimateAttacks(animator);
}

void AnimationController::AnimateMoving(Animator& animator) {
    animator.SetDampedFloat(kForward, forwardAmount, kDampSeconds);
    animator.SetFloat(kStrafeDir, strafeAmount);
    animator.SetBool(kStrafe, input.AttackState.Aim);
    animator.SetBool(kSprint, input.sprint);
    // Any strafe counts, but forward must exceed 0.1: a forward amount of 0.05 with no strafe is
    // standing still. The raw amounts are used, so this reacts before the damped kForward does.
    animator.SetBool(kIsMoving, strafeAmount != 0 || std::abs(forwardAmount) > kMovingAmount);
    // While aiming, kTurn and kCrouch are not written and keep their last values.
    if (!input.AttackState.Aim) {
        animator.SetDampedFloat(kTurn, turnAmount * turnAnimMult, kDampSeconds);
        animator.SetBool(kCrouch, animState == AnimState::Crouch);
    }

    animator.SetBool(kOnGround, AnimOnGround);
    if (AnimOnGround) {
        // NormalizedTime keeps counting across loops, so it is wrapped into 0..1. With an offset
        // of 0.2, a time of 3.4 gives phase 0.6, the second half of the cycle, and the sign flips
        // to pick the other leg. It is written only on the ground, so the value at take-off lasts
        // through the jump.
        const float phase =
            engine::Repeat(animator.CurrentState().NormalizedTime + advancedSettings.runCycleLegOffset, 1);
        animator.SetFloat(kJumpLeg, phase < 0.5f ? forwardAmount : -forwardAmount);
    } else if (!IsSwimming()) {
        animator.SetFloat(kJump, velocity.y);
    }
    // Taking the trigger out of the field fires it once per vault. If the animator was not ready,
    // UpdateAnimator returned earlier and the trigger waits for a later step.
    if (const auto trigger = std::exchange(climbTrigger, std::nullopt)) animator.SetTrigger(*trigger);

    // Without stick input, or with a multiplier below 1, the animator keeps the speed it had. The
    // multiplier applies only on the ground; in the air and in super-flight the speed is 1.
    if (animSpeedMultiplier >= 1 && HasMoveInput()) {
        animator.Speed = AnimOnGround && !superFlying_ ? animSpeedMultiplier : 1;
    }
}

void AnimationController::AnimateAttacks(Animator& animator) {
    const AttackState& attack = input.AttackState;
    const bool wantsMelee = attack.MeleeAttackState != MeleeAttackState::None;
    // A melee request becomes either a smash or an ordinary blow, not both. A smash needs a prefab
    // and no robot or player within reach in front.
    const bool smashes = wantsMelee && SmashPrefab && !HasRobotInFront();
    // The crosshair stays hidden for one step after a blow is released.
    TargetManager::Instance()->HideCrosshair = wantsMelee || meleePerformed;
    useIKLook = !smashes;
    // Assigned after the crosshair line, which still needs the value of the previous step.
    meleePerformed = wantsMelee && !smashes;

    animator.SetBool(kDoSmash, smashes);
    animator.SetBool(kDoMelee, meleePerformed);
    // The melee parameters are written only during a blow, so they keep their last values
    // afterwards; kDoMelee tells whether they apply.
    if (meleePerformed) {
        animator.SetFloat(kMeleeWeaponAttackSpeed, meleeWeaponAttackSpeedMultipler);
        animator.SetInt(kMelee, static_cast<int>(attack.MeleeAttackState));
        animator.SetInt(kMeleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
    }
    animator.SetInt(kRangedWeaponType, static_cast<int>(attack.RangedWeaponType));
    animator.SetBool(kRangedWeaponShoot, attack.RangedAttackState == RangedAttackState::Shoot);
    animator.SetBool(kRangedWeaponRecharge, attack.RangedAttackState == RangedAttackState::Recharge);
}

void AnimationController::SetAnimation(AnimationName parameter, bool value) {
    if (MainAnimator) MainAnimator->SetBool(parameter, value);
}

bool AnimationController::HasRobotInFront() const {
    // Only the length of the shoot offset is used, as a height above the feet. Without a player
    // the ray runs at foot level.
    const float height = player ? player->NPCShootVectorOffset().Length() : 0;
    const auto hit = engine::Physics::CastRay(Host().Position() + Vec3::Up() * height, Host().Forward(), kRobotReach,
                                              TargetManager::Instance()->ShootingLayerMask);
    // Only the tag of the object that was hit is tested, so a wall standing before a robot makes
    // the answer false.
    return hit && (hit->Collider->Host().Tag() == tags::kPlayer || hit->Collider->Host().Tag() == "Robot");
}

void AnimationController::Smash() {
    if (!SmashPrefab) return;
    // The offset turns with the body: the default puts the explosion one unit ahead, whichever way
    // it faces.
    const Vec3 place = Host().Position() + Host().DirectionToWorld(SmashOffset);
    PoolManager::Instance()->GetFromPool<Explosion>(SmashPrefab, place)->Init(Host().Find<Human>(), {Host()});
}

// The share of the remaining turn to make in this step: at 0.02 s it is 0.2, so the turn eases
// out. Without smoothing it is 1 and the body snaps to the target.
float AnimationController::AimSmoothing() const {
    return input.smoothAimRotation ? Time::Delta() * kAimSmoothingRate : 1;
}

// Applies the animator's motion according to the current state. While getting in or out of a
// vehicle it leaves the body and isAiming alone.
void AnimationController::OnRootMotion(const engine::RootMotion& motion) {
    if (isGetinOutState || !rbody) return;
    Object& body = Host();
    // Taken before any turning below, so the aim turn and super-flight both start from the body's
    // old facing.
    const Vec3 lookDelta = body.DirectionToLocal(lookPos - body.Position());

    if (IsWallClimbing()) {
        ClimbWith(motion.Velocity);
    } else if (animState == AnimState::Obstacle) {
        ApproachObstacleTop();
    } else if (animState == AnimState::MoveAim) {
        // Turns about the vertical axis only. A target as far to the right as ahead is 45 degrees
        // away; with smoothing at 0.02 s the body turns 9 of them.
        body.Turn(Quat::Euler(0, engine::ToDegrees(engine::Atan2(lookDelta.x, lookDelta.z)) * AimSmoothing(), 0));
    }

    if (superFlying_) {
        SuperFlyMovement(lookDelta);
    } else {
        if (motion.Turn != Quat::Identity()) body.SetRotation(motion.RotationFrom(body.Rotation()));
        if ((AnimOnGround || IsSwimming()) && Time::Delta() > 0) {
            // Dropping the vertical part keeps clips from lifting the body. In the air this is
            // skipped, so jumps and falls keep their velocity.
            rbody->SetVelocity(motion.Velocity.Flat() * moveSpeedMultiplier);
        }
    }
    // Recharging suspends aiming although animState stays in its aiming state.
    isAiming = (animState == AnimState::MoveAim || animState == AnimState::FlyAim) &&
               input.AttackState.RangedAttackState != RangedAttackState::Recharge;
}

void AnimationController::OnIk(engine::IkGoals& goals) {
    if (!useIKLook || !rbody) return;
    // Overwrites the field, so OnRootMotion also turns and flies towards the target, not just the
    // head.
    if (lookTarget) lookPos = lookTarget->Position();
    // A body that neither aims nor can attack looks straight at the point, without the weapon's
    // offset.
    if (!input.AttackState.Aim && !input.AttackState.CanAttack) {
        goals.Look = advancedSettings.IdlelookAtWeights.Toward(lookPos);
        return;
    }
    // The offset is a share of the distance, and so acts like an angle.
    const Vec2 offset = AimOffsetOfCurrentWeapon() * Distance(Host().Position(), lookPos);
    const LookAtWeights& weights =
        superFlying_ ? advancedSettings.FlyAimlookAtWeights : advancedSettings.AimlookAtWeights;
    // The sideways part follows the body's right, the other the world's up. An offset of 0.1 moves
    // the look point by 2 at a distance of 20, and by 0.5 at 5.
    goals.Look = weights.Toward(lookPos + Host().Right() * offset.x + Vec3::Up() * offset.y);
}

}  // namespace game
