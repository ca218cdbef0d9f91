// The player's side of getting into and out of vehicles. PlayerInteractionsManager decides when.

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/status/driver_status.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/sensors/character_sensor.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/dont_go_through_things.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/weapons/holding/weapon_controller.h"

namespace game {
namespace {

constexpr float kMoveToCarTimeout = 10;  // seconds, after which the player is simply put inside
constexpr float kDrivingOffSpeed = 7;    // m/s
constexpr float kGiveUpDistance = 15;    // metres
// Compared with a squared distance, so the reach is about 0.7 metres.
constexpr float kAtDoorDistanceSquared = 0.5f;
constexpr float kThrowPerVehicleSpeed = 3;
constexpr float kThrowLift = 0.2f;  // m/s

}  // namespace

// Sets the step's move from one of two sources: the stick, or the path to a car. Without a walk to
// a car the timer is kept at zero, so each walk begins with its full time.
void Player::MoveToCarFunction() {
    if (!MoveToCar) {
        move = MoveByStick();
        MoveToCarTimer = 0;
        if (agent) agent->SetEnabled(false);
    } else if (KeepsWalkingToCar()) {
        move = SmoothVelocityVector(agent->SteeringTarget() - Host().Position());
        // The x of fakeRunningVector doubles as the least length of the move; anything shorter is
        // replaced by the whole vector.
        if (move.Length() < fakeRunningVector.x) move = fakeRunningVector;
    } else {
        move = {};
    }
}

// Returns true only if the walk goes on and the agent has a path to follow. The walk is given up
// when the target is gone, the player touches the stick or the vehicle is too far off.
bool Player::KeepsWalkingToCar() {
    PlayerInteractionsManager& vehicles = *PlayerInteractionsManager::Instance();
    const Ref<DrivableVehicle> vehicle = vehicles.LastDrivableVehicle;
    if (!vehicle || !CarToMove || inputs.moveInput != Vec2{} ||
        Distance(Host().Position(), vehicle->Host().Position()) > kGiveUpDistance) {
        StopWalkingToCar();
        vehicles.RemoveObstacles();
        return false;
    }

    // A vehicle that is driving off keeps setting the timer back, so the timeout cannot put the
    // player into it while it moves faster than 7 m/s.
    MoveToCarTimer = vehicle->Speed() > kDrivingOffSpeed ? 0 : MoveToCarTimer + Time::Delta();
    Vec3 exitOffset;
    const bool atFreeDoor = DistanceSquared(Host().Position(), CarToMove->Position()) <= kAtDoorDistanceSquared &&
                            !vehicle->IsDoorBlockedOffset(BlockedLayerMask, Host(), exitOffset, true);
    if ((atFreeDoor || MoveToCarTimer >= kMoveToCarTimeout) && vehicles.IsAbleToInteractWithVehicle()) {
        // Ends the walk but leaves MoveToCarTimer alone, because GetIn reads it to tell an arrival
        // at the door from a timeout.
        StopWalkingToCar();
        vehicles.InteractionWithVehicle();
        return false;
    }

    // Without an agent the player stands still, yet the timer has already been advanced, so the
    // timeout can still put it inside.
    if (!agent) return false;
    agent->SetEnabled(true);
    agent->SetDestination(CarToMove->Position());
    return true;
}

void Player::StopWalkingToCar() {
    MoveToCar = false;
    if (agent) agent->SetEnabled(false);
}

Vec3 Player::SmoothVelocityVector(Vec3 direction) {
    // Only the horizontal part is filtered, and the result is brought to length 1 afterwards, so
    // smoothing affects the direction and not the speed.
    velocityFilter.AddSample(direction.XZ());
    return Vec3::FromXZ(velocityFilter.GetValue()).Normalized();
}

// These parts have to change together: a collider or a moving body left on would act against the
// vehicle that the player sits in. A transformer's body keeps its kinematic setting.
void Player::SetOnFoot(bool onFoot) {
    animController->SetEnabled(onFoot);
    collider->SetEnabled(onFoot);
    if (dontGoThroughThings) dontGoThroughThings->SetEnabled(onFoot);
    CharacterSensor->Host().SetActive(onFoot);
    if (!IsTransformer) rigidbody->SetKinematic(!onFoot);
}

void Player::GetInOutVehicle(bool isIn, bool force, DrivableVehicle& vehicle, bool crash) {
    SetOnFoot(!isIn);
    if (isIn) {
        GetIn(force, vehicle);
    } else {
        GetOut(force, vehicle, crash);
    }
    // This and the event come once the change has been started, but an animated entry or exit may
    // still be playing when listeners are told.
    CheckReloadOnWakeUp();
    PlayerGetInOutVehicleEvent.Raise(isIn);
}

void Player::GetIn(bool force, DrivableVehicle& vehicle) {
    SetEnabled(false);
    weaponController->HideWeapon();
    // A timer that has run out means the door was never reached, so the animation is skipped and
    // the player is put inside directly.
    if (MoveToCarTimer < kMoveToCarTimeout && vehicle.HasEnterAnimation()) {
        AnimateGetInOut(true, force, vehicle, {});
    } else {
        EnterToVehicleInstantly(vehicle);
        // Reset so that the next entry can be animated again.
        MoveToCarTimer = 0;
    }
}

void Player::GetOut(bool force, DrivableVehicle& vehicle, bool crash) {
    BodyAnimator().SetEnabled(true);
    const bool abrupt = crash || !vehicle.HasExitAnimation();
    if (abrupt) ShowWeapon();

    Vec3 offset;
    // The door test must stand first in the condition: it also fills in the offset, which a forced
    // exit needs even when it is abrupt and the door is free.
    if (vehicle.IsDoorBlockedOffset(BlockedLayerMask, Host(), offset, false) || abrupt) {
        ForcedOutOfTheVehicle(offset, vehicle);
    } else {
        AnimateGetInOut(false, force, vehicle, offset);
    }
    // Comes last, since both ways out still work with the vehicle.
    vehicle.ResetDriver();
}

void Player::AnimateGetInOut(bool isIn, bool force, DrivableVehicle& vehicle, Vec3 offset) {
    vehicle.AnimateGetInOut = true;
    // On the way in the offset is zero and the player's own position picks the side; on the way
    // out the offset from the door test is added.
    const bool onTheLeft = vehicle.PointOnTheLeft(Host().Position() + offset);
    if (!isIn && !IsTransformer) Host().SetPosition(vehicle.GetExitPosition(onTheLeft));
    animController->GetInOutVehicle(vehicle.GetVehicleType(), isIn, force, onTheLeft, false, false);
}

void Player::EnterToVehicleInstantly(DrivableVehicle& vehicle) {
    vehicle.AnimateGetInOut = false;
    BodyAnimator().SetEnabled(false);
    // Uses the first entry point, so the vehicle must have at least one unless the player is a
    // transformer.
    if (!IsTransformer) Host().SetPose(engine::At(vehicle.VehiclePoints.EnterFromPositions, 0)->Position(), {});
    // Such a vehicle poses the player itself, so the trigger and the fitting of the skeleton below
    // are left out.
    if (vehicle.IsControlsPlayerAnimations()) return;

    animController->SetGetInTrigger(vehicle);
    PlayerInteractionsManager& vehicles = *PlayerInteractionsManager::Instance();
    vehicles.MoveCharacterToSitPosition(*vehicles.CharacterHips(), *vehicles.DriverHips(), 1);
    vehicles.TweakingSkeleton(*vehicles.CharacterHips(), *vehicles.DriverHips(), 1);
}

void Player::ForcedOutOfTheVehicle(Vec3 offset, DrivableVehicle& vehicle) {
    Host().SetParent(nullptr);
    BodyAnimator().Rebind();
    vehicle.AnimateGetInOut = false;
    SetEnabled(true);
    Host().SetPosition(vehicle.Host().Position() + offset);
    // No exit animation plays here, so its start and end are called back to back to have the
    // effects of both.
    animController->ExitAnimStart();
    animController->ExitAnimEnd();
}

void Player::JumpOutFromVehicle(JumpOutStyle style, DrivableVehicle& vehicle) {
    if (!IsTransformer) StartRoutine(JumpOut(style, vehicle));
}

// Runs over several steps, which is why the style and the vehicle are taken by value: a plain
// reference to the caller's style could be gone after the first wait.
Routine Player::JumpOut(JumpOutStyle style, Ref<DrivableVehicle> vehicle) {
    animController->tweakStart = false;
    animController->SetEnabled(true);
    animController->ExitAnimStart();
    BodyAnimator().SetEnabled(true);
    animController->GetInOutVehicle(vehicle->GetVehicleType(), false, false, true, true, style.jumpInAir);
    co_await engine::NextStep();

    // Death is checked after the wait, as the player may have died in between; the body then stays
    // where it is.
    if (const Ref<Object> point = vehicle->VehiclePoints.JumpOutPosition; point && !Dead) {
        Host().SetPosition(point->Position());
    }
    CameraManager::Instance()->SetCameraTarget(Host());
    co_await engine::Seconds(style.animationTimeLength);

    // Control comes back only when the animation time is over: first off the vehicle, then the
    // physical parts, then this component.
    Host().SetParent(nullptr);
    SetOnFoot(true);
    SetEnabled(true);
    animController->ExitAnimEnd();
    if (style.isReplaceOnRagdoll) {
        ReplaceOnRagdoll(style.canWakeUp, false);
        // The ragdoll is created first, because its hips take the push. From a vehicle at 10 m/s
        // it is thrown at 30 m/s in the same direction, with a small lift added.
        const Vec3 thrown = vehicle->MainRigidbody()->Velocity() * kThrowPerVehicleSpeed + Vec3::Up() * kThrowLift;
        GetRagdollHips()->Get<engine::Body>().AddForce(thrown, engine::Push::VelocityChange);
    }
    if (style.revertYRotateOnFinish) {
        Host().SetForward(-Host().Forward());
        // The body has been turned by now, so the camera takes over the new direction.
        cam->SetForward(Host().Forward());
    }
    ResetRotation();
}

void Player::ProceedDriverStatus(DrivableVehicle& vehicle, bool isGettingIn, float delayedActivateTime) {
    PoolManager& pools = *PoolManager::Instance();
    if (!isGettingIn) {
        // The field is not cleared here; the handler added below does that when the status goes
        // back to the pool.
        if (InitiatedDriverStatus) pools.ReturnToPool(InitiatedDriverStatus);
        return;
    }

    const Ref<DriverStatus> driver = InitiatedDriverStatus = pools.GetFromPool<DriverStatus>(DriverStatusPrefab);
    const VehicleSpecific& model = *vehicle.VehicleSpecificPrefab;
    driver->Host().SetParent(vehicle.Host());
    driver->Host().SetLocalPose(model.PlayerDriverStatusPosition, Quat::Euler(model.PlayerDriverStatusRotation));
    driver->DamageEvent.Add(&vehicle, &DrivableVehicle::OnDriverStatusDamageEvent);
    // A pooled status is used again, so its link to this vehicle has to be cut on return.
    // Otherwise a later driver's damage would still reach the old vehicle.
    pools.AddBeforeReturnEvent(driver, {this, [this, driver, owner = Ref(vehicle)](auto&&...) {
                                            driver->DamageEvent.RemoveAll(owner.Get());
                                            InitiatedDriverStatus = nullptr;
                                        }});
    driver->Init(Host(), vehicle.DriverIsVulnerable());
    vehicle.CurrentDriver = driver;

    if (delayedActivateTime > 0) {
        // Hidden until the delay is over, so it cannot be hit before then.
        driver->Host().SetActive(false);
        CallAfter(delayedActivateTime, &Player::DelayedDriverStatusActivator);
    }
}

void Player::DelayedDriverStatusActivator() {
    // The player may have left the vehicle during the delay, and the field is then null.
    if (InitiatedDriverStatus) InitiatedDriverStatus->Host().SetActive(true);
}

}  // namespace game
