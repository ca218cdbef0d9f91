// How a bicycle is ridden, and how its rider comes off.
#include "game/vehicles/bikes/bike_controller.h"

#include "engine/physics/wheel.h"
#include "engine/reflect/description.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/controls/input_names.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/bikes/bike_animator_controller.h"
#include "game/vehicles/bikes/drivable_motorcycle.h"
#include "game/vehicles/bikes/two_wheeler_rules.h"
#include "game/vehicles/cars/steering_wheels.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {
namespace {

constexpr std::string_view kSteerAxis = input_names::kHorizontal;
constexpr std::string_view kThrottleAxis = input_names::kVertical;
constexpr std::string_view kLeanAxis = "Lean";
constexpr std::string_view kJumpButton = input_names::kJump;

constexpr float kLeanDeadZone = 0.3f;
constexpr float kLeanTorque = 5000;  ///< N·m
constexpr float kReverseShare = 0.2f;
constexpr float kRiderLift = 2;   ///< metres above the saddle that a thrown rider starts
// An up axis with y = 0.4 is tilted about 66 degrees from upright.
constexpr float kLyingUp = 0.4f;  ///< a bicycle whose up axis rises no more than this lies on its side

}  // namespace

ENGINE_TYPE(BikeController);

void BikeController::Describe(Description<BikeController>& type) {
    type.Extends<VehicleController>();
    DescribeIn(type);
}

void BikeController::Init(game::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    // Both are reset before anything is mounted, since the animator's Init and the top speed below
    // write into the fresh ride.
    ride = {};
    state = {};
    const auto steering = drivableVehicle.Host().FindInChildren<SteeringWheels>();
    // Only the first of the steered wheels counts as the front one; with none listed, front is
    // null.
    const Ref<engine::Wheel> front = steering && !steering->Wheels.empty() ? steering->Wheels.front() : nullptr;
    ride.Mount(*MainRigidbody, drivableVehicle.Host().FindAllInChildren<engine::Wheel>(), front, BikeMass,
               MaxAngularVelocity);
    animatorController = Host().Get<BikeAnimatorController>();
    const Ref<DrivableBike> bike = drivableVehicle.Host().Find<DrivableBike>();
    if (!bike) throw engine::Error("{} is ridden as a bicycle, but is none", drivableVehicle.Host().Name());
    animatorController->Init(bike->Animator());
    // The player's stat multiplies the vehicle's own limit: 30 with a stat of 1.2 gives 36.
    ride.maxSpeed = drivableVehicle.MaxSpeed * player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed);
    IsInitialized = true;
}

// The order matters: Inputs reads the axes afresh, ProceedStamina may then cancel the pedalling,
// and Lean and Drive act on what is left.
void BikeController::OnFrame() {
    if (!IsInitialized || !DrivableVehicle) return;
    Inputs();
    ProceedStamina();
    Lean();
    Drive();
    Braking();
}

void BikeController::Inputs() {
    ride.leanInput = Controls::GetAxis(kLeanAxis);
    if (Controls::GetButtonDown(kJumpButton)) Jump();
    // The lock covers only the pedals and the bars; leaning and jumping are read above, regardless
    // of it.
    if (ride.crashed) {
        ride.MotorInput = ride.steerInput = 0;
    } else {
        ride.MotorInput = Controls::GetAxis(kThrottleAxis);
        ride.steerInput = Controls::GetAxis(kSteerAxis);
    }
    // Reversing needs backward input and a bicycle that already rolls backward. Backward input
    // while it still rolls forward does not count.
    ride.reversing = ride.MotorInput < 0 && Dot(MainRigidbody->Velocity(), DrivableVehicle->Host().Forward()) < 0;
}

void BikeController::ProceedStamina() {
    CharacterStat& stamina = player->stats.stamina;
    if (ride.MotorInput > 0) {
        stamina.SetAmount(-StaminaPerSecond * Time::Delta());
    } else {
        stamina.DoFixedUpdate();
    }
    // This comes after the drain, so the frame that reaches the limit already gets no drive. Only
    // forward input is cancelled; backward input costs nothing and passes.
    if (stamina.Current <= LeastStaminaToPedal && ride.MotorInput > 0) ride.MotorInput = 0;
}

void BikeController::Lean() {
    // Leaning works only while pedalling forward, so a rider out of stamina cannot lean either. An
    // input of 0.5 gives a torque of 2500 about the local x axis.
    if (std::abs(ride.leanInput) > kLeanDeadZone && ride.MotorInput > 0) {
        MainRigidbody->AddLocalTorque({ride.leanInput * kLeanTorque, 0, 0});
    }
}

void BikeController::Drive() {
    state.Speed = DrivableVehicle->Speed();
    const BikeWheels& wheels = ride.wheels;
    if (wheels.Front) wheels.Front->SetSteerAngle(ride.steerInput * SteerAngle);
    if (!wheels.Rear) return;
    // The limit cuts the motor and does not touch the velocity, so a bicycle may roll downhill
    // faster than this.
    if (state.Speed > ride.maxSpeed) return wheels.Rear->SetMotorTorque(0);
    // Forward torque is proportional: an input of 0.5 gives half of EngineTorque. Backward input
    // that is not yet reversing clamps to 0, which leaves the wheel without drive.
    wheels.Rear->SetMotorTorque(
        ride.reversing ? two_wheeler::ReverseTorque(ride.MotorInput, EngineTorque, kReverseShare, state.Speed)
                       : engine::Clamp01(ride.MotorInput) * EngineTorque);
}

void BikeController::Braking() {
    state.brakingNow = ride.ApplyBrakes(Brake);
}

void BikeController::Jump() {
    // Only the rear wheel counts, so there is no hop, and no stamina spent, while the bicycle
    // stands on its front wheel or flies.
    if (!ride.wheels.Rear || !ride.wheels.Rear->IsGrounded()) return;
    player->stats.stamina.Change(-StaminaPerJump);
    MainRigidbody->AddForce(Vec3::Up() * jumpForce);
}

void BikeController::OnLateFrame() {
    if (!IsInitialized || !DrivableVehicle || !ride.wheels.AnyGrounded()) return;
    Object& root = DrivableVehicle->Host();
    // Takes out the roll and keeps pitch and yaw, which holds the bicycle upright as long as a
    // wheel touches the ground. In the air it may roll freely.
    root.SetRotation(Quat::Euler(root.Rotation().EulerAngles().WithZ(0)));
}

void BikeController::DropFromSpeed(float relativeSpeed) {
    if (ride.Throws(relativeSpeed, two_wheeler::kBicycleDropSpeed)) DropFrom();
}

void BikeController::DropFrom() {
    // A throw that is already waiting is not scheduled again, so several blows in a row neither
    // repeat nor postpone it.
    if (!IsInitialized || IsCallPending(&BikeController::ThrowRider)) return;
    // Locks the controls at once, for the delay before the rider comes off.
    ride.crashed = true;
    CallAfter(DropFromTimeOut, &BikeController::ThrowRider);
}

void BikeController::ThrowRider() {
    PlayerInteractionsManager& manager = *PlayerInteractionsManager::Instance();
    if (!IsInitialized || !manager.IsPossibleGetOut()) return;
    game::Player& rider = *player;
    const bool lying = DrivableVehicle->Host().Up().y < kLyingUp;
    // This runs while the rider is still parented, so the lift is measured from the parent; after
    // the next line the same vector would be a place in the world. It is 2 metres, or 4 when the
    // bicycle lies on its side.
    rider.Host().SetLocalPosition(Vec3::Up() * (lying ? 2 * kRiderLift : kRiderLift));
    rider.Host().SetParent(nullptr);
    manager.SwitchSkeletons(false, false);
    rider.ResetRotation();
    rider.ReplaceOnRagdoll(true, false);
    MainRigidbody->SetRotationLock(engine::RotationLock::None);
    // Getting out hands this controller back to the pool: nothing of it may be touched after.
    manager.GetOutFromVehicle(true);
}

void BikeController::DeInit(engine::Action callbackAfterDeInit) {
    // A throw left waiting would otherwise fire after this ride has ended, perhaps into the next
    // one.
    CancelCalls(&BikeController::ThrowRider);
    if (MainRigidbody) {
        MainRigidbody->SetRotationLock(engine::RotationLock::None);
        MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
        // Recalculated only once the centre of mass is back in its first place, since the inertia
        // depends on it.
        DrivableVehicle->CalculateInertiaTensor();
    }
    ride.Dismount(Brake);
    if (animatorController) animatorController->DeInit();
    // The base goes last because the steps above still need the body and the vehicle.
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

}  // namespace game
