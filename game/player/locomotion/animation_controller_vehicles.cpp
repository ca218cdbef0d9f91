// The animations into and out of vehicles, during which locomotion stands still.
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/actors/body/animator_parameters.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {
namespace {

using namespace animator_parameters;

/// The share of the playing clip's length after which an exit is over.
constexpr float ExitTimeMultipler = 0.7f;

// The animator receives the enumerator's number, so reordering VehicleType changes what it is
// told.
void ShowVehicleType(engine::Animator& animator, VehicleType vehicleType) {
    animator.SetInt(kVehicleType, static_cast<int>(vehicleType));
}

}  // namespace

// The parameters are set before the trigger, so they are in place when the animator acts on it.
// Only an exit schedules its own end here, and only while the animator's object is active.
void AnimationController::GetInOutVehicle(VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump,
                                          bool jumpInAir) {
    engine::Animator& animator = *MainAnimator;
    ShowVehicleType(animator, vehicleType);
    animator.SetBool(kCharacterLeftFromVehicle, isLeft);
    animator.SetBool(kJumpOut, jump);
    animator.SetTrigger(isGettingIn ? kGetIn : kGetOut);
    if (isGettingIn || !jump) {
        animator.SetBool(kForceGet, force);
    } else if (jumpInAir) {
        animator.SetBool(kOnGround, false);
    }
    if (!isGettingIn && animator.Host().IsActive()) EndExitAfterClip();
}

void AnimationController::StartInCar(VehicleType vehicleType, bool force, bool driverDead) {
    ShowVehicleType(*MainAnimator, vehicleType);
    MainAnimator->SetBool(kForceGet, force);
    MainAnimator->SetBool(kDeadInCar, driverDead);
    MainAnimator->SetTrigger(kStartInCar);
    EndExitAfterClip();
}

void AnimationController::SetGetInTrigger(const DrivableVehicle& vehicle) {
    MainAnimator->SetTrigger(kGetIn);
    ShowVehicleType(*MainAnimator, vehicle.GetVehicleType());
}

// A clip of 2 seconds ends the exit after 2 * 0.7 = 1.4 seconds. Without a clip length, the delay
// is one frame's delta.
void AnimationController::EndExitAfterClip() {
    isGetinOutState = true;
    const float clipLength = MainAnimator->CurrentState().ClipLength;
    ExitAnimEndDelay(clipLength > 0 ? clipLength * ExitTimeMultipler : Time::Delta());
}

void AnimationController::ExitAnimStart() {
    // A repeated call during an exit does nothing, so the player is disabled only once.
    if (std::exchange(isGetinOutState, true)) return;
    if (player) player->SetEnabled(false);
}

void AnimationController::ExitAnimEndDelay(float delay) {
    CallAfter(delay, &AnimationController::ExitAnimEnd);
}

void AnimationController::ExitAnimEnd() {
    // ExitAnimEnd may be scheduled more than once. The first call to get through clears the flag,
    // and later ones stop here.
    if (!isGetinOutState || !player) return;
    player->SetEnabled(true);
    player->collider->SetEnabled(true);
    player->ShowWeapon();
    // A transformer keeps its parent, and any other player is detached from whatever carried it.
    if (!player->IsTransformer) Host().SetParent(nullptr);
    player->ResetRotation();
    isGetinOutState = false;
}

}  // namespace game
