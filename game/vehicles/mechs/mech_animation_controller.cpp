/*
 * Passes the pilot's stick and buttons to the animator as parameters, and switches the animator on
 * for standing up and off after sitting down. MechController calls StandUp from its Init, Move
 * from its step, and Down from its DeInit. A latch in Move lets a held control start one turn and
 * no more. The ground check runs apart from this path, on its own slow timer.
 */
#include "game/vehicles/mechs/mech_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/vehicles/mechs/drivable_mech.h"
#include "game/vehicles/mechs/mech_gun_controller.h"

namespace game {
namespace {

namespace parameters = mech_animator_parameters;

constexpr float kGroundRayLift = 0.1f;  ///< metres above the origin
constexpr float kGroundRayLength = 0.5f;
constexpr float kStill = 0.1f;  ///< of the stick, below which it may shoot

}  // namespace

ENGINE_TYPE(MechAnimationController);

void MechAnimationController::Describe(Description<MechAnimationController>& type) {
    type.Field("isSpider", &MechAnimationController::isSpider)
        .Field("groundLayerMask", &MechAnimationController::groundLayerMask)
        .Field("OnGround", &MechAnimationController::OnGround);
}

void MechAnimationController::OnCreate() {
    animator = Host().Find<engine::Animator>();
    if (!animator) animator = Host().FindInChildren<engine::Animator>();
    drivableMech = Host().Find<DrivableMech>();
}

void MechAnimationController::CheckIsOnGround() {
    // The ray starts 0.1 up the mech's own axis but runs 0.5 straight down in the world, so for an
    // upright mech it ends 0.4 below the origin.
    const Vec3 origin = Host().Position() + Host().Up() * kGroundRayLift;
    for (const engine::RayHit& hit :
         engine::Physics::CastRayAll(origin, Vec3::Down(), kGroundRayLength, groundLayerMask)) {
        if (!hit.Collider->IsTrigger()) OnGround = true;
    }
}

void MechAnimationController::Move(const MechInputs& inputs) {
    animator->SetFloat(parameters::kForward, inputs.move.y);
    animator->SetFloat(parameters::kTurn, inputs.move.x);
    // A spider gets the two stick values alone; the latch, the turn triggers and the shooting flag
    // stay untouched.
    if (isSpider) return;

    makeShoot = false;
    // Each trigger closes the latch, which opens again once both buttons are up and the stick is
    // back at -0.9 or above. A stick held at -0.95 sets Turn180 once; eased to -0.5 it opens the
    // latch, and the next step may turn again.
    if (inputs.right90 && buttonsAvailableForUse) {
        animator->SetTrigger(parameters::kRight90);
        buttonsAvailableForUse = false;
    } else if (inputs.left90 && buttonsAvailableForUse) {
        animator->SetTrigger(parameters::kLeft90);
        buttonsAvailableForUse = false;
    } else if (inputs.move.y <= turnBackInputValue && buttonsAvailableForUse) {
        animator->SetTrigger(parameters::kTurn180);
        buttonsAvailableForUse = false;
    } else if (!inputs.right90 && !inputs.left90 && inputs.move.y >= turnBackInputValue && !buttonsAvailableForUse) {
        buttonsAvailableForUse = true;
    }
    if (inputs.move.y < kStill && std::abs(inputs.move.x) < kStill && inputs.fire && drivableMech) {
        const Ref<MechGunController> gun = drivableMech->GunController();
        makeShoot = gun && gun->DirectionPermittedForShooting(CameraManager::Instance()->Host().Forward());
    }
    animator->SetBool(parameters::kMakeShoot, makeShoot);
}

void MechAnimationController::StandUp() {
    // A stop still pending from Down would switch the animator off again: sitting down and
    // standing up one second later would otherwise freeze the mech 1.8 seconds after that.
    CancelCalls(&MechAnimationController::DisableAnimator);
    ResetMechPosition();
    animator->SetEnabled(true);
    animator->SetTrigger(parameters::kUp);
}

void MechAnimationController::Down() {
    animator->SetTrigger(parameters::kDown);
    CallAfter(DownAnimationLength, &MechAnimationController::DisableAnimator);
}

void MechAnimationController::ResetMechPosition() {
    // Resets the rotation; the position is left as it is.
    Host().SetRotation({});
}

void MechAnimationController::DisableAnimator() {
    animator->SetEnabled(false);
}

}  // namespace game
