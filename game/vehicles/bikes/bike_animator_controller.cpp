/*
 * Feeds the bicycle's animator while it is ridden and fits the rider's skeleton to the seat. Init
 * takes the animator and locks the pedals and bars through the BikeController; the first frame
 * that finds the player in a vehicle then starts the Sitting routine, which raises the enter flag,
 * waits, raises the sit flag and unlocks the controls. Alongside it, OnLateFrame fits the hips for
 * a short time and then switches skeletons. DeInit stops all this and lets go of the animator, and
 * without an animator OnFrame does nothing.
 */
#include "game/vehicles/bikes/bike_animator_controller.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/bikes/bike_controller.h"

namespace game {

namespace parameters = bike_animator_parameters;

ENGINE_TYPE(BikeAnimatorController);

void BikeAnimatorController::Describe(Description<BikeAnimatorController>& type) {
    type.Field("TimeToSit", &BikeAnimatorController::TimeToSit);
}

void BikeAnimatorController::OnCreate() {
    bikeController = Host().Get<BikeController>();
}

void BikeAnimatorController::Init(Ref<engine::Animator> bikeAnimator) {
    animator = std::move(bikeAnimator);
    sit = sitting = isTweaking = false;
    tweakingTimer = 0;
    // BikeController::Init clears its ride state before it calls this, so the lock survives until
    // Sitting lifts it.
    bikeController->SetCrashed(true);
    animator->SetEnabled(true);
}

void BikeAnimatorController::OnFrame() {
    if (!animator || !bikeController->IsInitialized) return;
    // The sitting flag stays set until DeInit, so the routine starts once a ride.
    if (PlayerInteractionsManager::Instance()->inVehicle && !sit && !sitting) {
        sitting = true;
        sittingRoutine_ = StartRoutine(Sitting());
    }
    const BikeController& bike = *bikeController;
    // Steering runs from -1 to 1 and the animator wants 0 to 1: -1 gives 0, 0 gives 0.5 and 1
    // gives 1.
    animator->SetFloat(parameters::kSteer, (bike.SteerInput() + 1) * 0.5f);
    animator->SetInt(parameters::kDirection, static_cast<int>(bike.MotorInput()));
    // Half of the top speed gives 2 out of 4. A top speed of zero gives 0 instead of a division by
    // zero.
    animator->SetFloat(parameters::kSpeed, bike.MaxSpeed() > 0 ? bike.Speed() * maxAnimatorSpid / bike.MaxSpeed() : 0);
    animator->SetBool(parameters::kRevers, bike.Reversing());
}

Routine BikeAnimatorController::Sitting() {
    isTweaking = true;
    tweakingTimer = 0;
    animator->SetBool(parameters::kEnter, true);
    co_await engine::Seconds(TimeToSit);
    animator->SetBool(parameters::kSit, true);
    sit = true;
    bikeController->SetCrashed(false);
}

void BikeAnimatorController::OnLateFrame() {
    if (!isTweaking) return;
    PlayerInteractionsManager& manager = *PlayerInteractionsManager::Instance();
    const Ref<Object> hips = manager.CharacterHips();
    const Ref<Object> seat = manager.DriverHips();
    // Leaving before the timer moves means that the fitting waits for both hips to exist instead
    // of running out without them.
    if (!hips || !seat) return;
    manager.TweakingSkeleton(*hips, *seat, manager.TweakingTic);
    tweakingTimer += Time::Delta();
    if (tweakingTimer < tweakingTimeout) return;
    isTweaking = false;
    manager.SwitchSkeletons(true, true);
    // The rider's bones take the seat's place, wherever the rider climbed on from.
    const Ref<Object> seatSkeleton = manager.SkeletonInVehicle();
    manager.SkeletonOfCharacter()->SetLocalPose(seatSkeleton->LocalPosition(), seatSkeleton->LocalRotation());
}

void BikeAnimatorController::DeInit() {
    // The routine must stop before the animator is dropped, because it still uses the animator
    // after its wait.
    sittingRoutine_.Stop();
    isTweaking = sitting = sit = false;
    if (!animator) return;
    animator->SetBool(parameters::kEnter, false);
    animator->SetBool(parameters::kSit, false);
    animator->Rebind();
    animator->SetEnabled(false);
    animator = nullptr;
}

}  // namespace game
