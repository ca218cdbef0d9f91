// How a motorcycle is ridden, and how its rider comes off.
#include "game/vehicles/bikes/motorcycle_controller.h"

#include "engine/physics/wheel.h"
#include "engine/reflect/description.h"
#include "game/actors/sensors/water_sensor.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/controls/input_names.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/bikes/motorcicle_hands_position_controller.h"
#include "game/vehicles/bikes/motorcycle_specific.h"
#include "game/vehicles/bikes/two_wheeler_rules.h"
#include "game/vehicles/cars/simple_wheel_controller.h"
#include "game/vehicles/cars/steering_wheels.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {
namespace {

constexpr std::string_view kSteerAxis = input_names::kHorizontal;
constexpr std::string_view kThrottleAxis = input_names::kVertical;
constexpr std::string_view kLeanAxis = "Lean";

// Lean input must exceed half of its range either way before it pitches the bike, so 0.5 exactly
// still does nothing.
constexpr float kLeanDeadZone = 0.5f;
constexpr float kWheelieTorque = 2000;        ///< N·m with a wheel on the ground
constexpr float kAirPitchTorque = 5000;       ///< N·m in the air
constexpr float kPushPerAcceleration = 1000;  ///< N a unit of the body's acceleration
constexpr float kReverseShare = 0.25f;
// The two gear limits bound the drive torque: at full throttle and the default 1500 N·m the rear
// wheel gets between 150 and 3000 N·m, whatever GearEffect returns.
constexpr float kLeastGearEffect = 0.1f;
constexpr float kMostGearEffect = 2;
constexpr float kRiderLift = 1;  ///< metres that a thrown rider starts above the seat

Ref<SimpleWheelController> ControllerOf(const Ref<engine::Wheel>& wheel) {
    return wheel ? wheel->Host().Find<SimpleWheelController>() : nullptr;
}

}  // namespace

ENGINE_TYPE(MotorcycleController);

void MotorcycleController::Describe(Description<MotorcycleController>& type) {
    type.Extends<CarController>();
    DescribeIn(type);
}

// The base goes first because it fills use_, whose wheels and steered wheels are sorted below.
// Resetting ride and state keeps inputs, the dropping flag and the helm pose of an earlier ride
// out of this one.
void MotorcycleController::Init(game::DrivableVehicle& drivableVehicle) {
    CarController::Init(drivableVehicle);
    ride = {};
    state = {};
    motorcycleSpecific = VehicleSpecific.As<MotorcycleSpecific>();
    if (!motorcycleSpecific)
        throw engine::Error("{} rides without a MotorcycleSpecific", drivableVehicle.Host().Name());
    state.leanAngle = motorcycleSpecific->MaxLeanAngle;
    // The hands are bound to the rider's bones only after this delay. DeInit cancels the call in
    // case the ride ends sooner.
    CallAfter(motorcycleSpecific->GetOutAnimationTime, &MotorcycleController::SwithDriverModelIn);

    helm = motorcycleSpecific->Helm;
    // Scales wheel steering to handlebar turn: with the defaults 30 / 40 = 0.75, so 40 degrees at
    // the wheel turn the bar 30. A SteerAngle of zero would divide by zero, and leaves the bar
    // still instead.
    state.helmAngleMultiplier = SteerAngle != 0 ? motorcycleSpecific->HelmAngle / SteerAngle : 0;
    if (helm) state.helmStartRotation = helm->LocalRotation().EulerAngles();

    // The first steered wheel counts as the front one; without a steered wheel Mount gets null.
    const Ref<engine::Wheel> front = use_.SteerWheels.empty() ? nullptr : use_.SteerWheels.front();
    ride.Mount(*MainRigidbody, use_.Wheels, front, BikeMass, MaxAngularVelocity);
    // Mount has to sort the wheels before their controllers can be looked up. Either may be null,
    // which later uses check.
    FrontWheelController = ControllerOf(ride.wheels.Front);
    RearWheelController = ControllerOf(ride.wheels.Rear);
    if (FrontWheelController && motorcycleSpecific->FrontWheelPoint) {
        FrontWheelController->WheelPoint = motorcycleSpecific->FrontWheelPoint;
        FrontWheelController->IsBikeWheel = true;
    }
    ResetWheelRadii();
    // Worked out once a ride, so a change to the stat while riding counts from the next Init.
    ride.maxSpeed = drivableVehicle.MaxSpeed * player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed);
    IsInitialized = true;
}

// Binds the hands to the player's own hips on getting in, and back to the model's PlayerSkeleton
// on leaving.
void MotorcycleController::SwithDriverModel(bool isGetin) {
    if (!motorcycleSpecific || !motorcycleSpecific->HandsController) return;
    // The rider's bones hang from their hips, which may sit in the seat's skeleton by now.
    const Ref<Object> skeleton =
        isGetin ? PlayerInteractionsManager::Instance()->CharacterHips() : motorcycleSpecific->PlayerSkeleton();
    if (skeleton) motorcycleSpecific->HandsController->BindTo(*skeleton);
}

void MotorcycleController::ProceedPlayerStats() const {
    player->stats.stamina.DoFixedUpdate();
    player->Health.DoFixedUpdate();
}

void MotorcycleController::ResetWheelRadii() const {
    for (const auto& wheel : {FrontWheelController, RearWheelController}) {
        if (wheel) wheel->ResetWheelCollider();
    }
}

// Replaces the car's frame without calling it. Drive refreshes use_.Speed before the gearbox reads
// it, and Braking sets IsBraking before BrakeEffect shows it. Steering in Inputs still works with
// the speed of the frame before.
void MotorcycleController::OnFrame() {
    if (!IsInitialized || !DrivableVehicle) return;
    Inputs();
    // Checked again because Inputs may have called DisableEngine; the rest must not run once the
    // ride is torn down.
    if (!IsInitialized) return;
    ProceedPlayerStats();
    Drive();
    use_.Gearbox.ShiftGears(ride.MotorInput, use_.Speed, Time::Delta());
    ProceedEnginePitchSound(ride.MotorInput);
    Braking();
    BrakeEffect();
}

// Deep water cuts the throttle and the engine and returns early, leaving steering and lean as they
// were. A crash zeroes throttle and steering but still lets the lean input through.
void MotorcycleController::Inputs() {
    if (DrivableVehicle->DeepInWater && DrivableVehicle->WaterSensor->InWater()) {
        ride.MotorInput = 0;
        DisableEngine();
        return;
    }
    ride.leanInput = Controls::GetAxis(kLeanAxis);
    if (ride.crashed) {
        ride.MotorInput = ride.steerInput = 0;
    } else {
        ride.MotorInput = Controls::GetAxis(kThrottleAxis);
        const float stick = Controls::GetAxis(kSteerAxis);
        // In a frame of 0.02 s the fraction is 0.08 at rest and 0.06 at top speed; with the stick
        // centred these become 0.4 and 0.3.
        const float fraction = two_wheeler::SteerFraction(Time::Delta(), use_.Speed, ride.maxSpeed, stick == 0);
        ride.steerInput = engine::MoveTowards(ride.steerInput, stick, fraction);
    }
    const float forward = Dot(MainRigidbody->Velocity(), DrivableVehicle->Host().Forward());
    // Pulling back while still rolling forward does not count as reversing, so BrakesFor brakes
    // first; the rear wheel drives backwards only once forward motion has all but stopped.
    ride.reversing = ride.MotorInput < 0 && forward < 0.1f;
}

void MotorcycleController::Drive() {
    ResetWheelRadii();
    use_.Speed = DrivableVehicle->Speed();
    // Steering loses up to a quarter with speed: at full stick 40 degrees become 35 at half the
    // top speed and 30 at the top. The check avoids dividing by a zero top speed.
    const float steer =
        SteerAngle * ride.steerInput * (1 - 0.25f * (ride.maxSpeed > 0 ? std::abs(use_.Speed) / ride.maxSpeed : 0));
    const BikeWheels& wheels = ride.wheels;
    if (wheels.Front) wheels.Front->SetSteerAngle(steer);
    // The turn is added to the stored start pose, not to the current one, so it cannot build up
    // from frame to frame.
    if (helm)
        helm->SetLocalRotation(
            Quat::Euler(state.helmStartRotation.WithZ(state.helmStartRotation.z + steer * state.helmAngleMultiplier)));
    if (!wheels.Rear) return;

    // Above the top speed both the torque and the push on the body are dropped; the brakes are set
    // separately in Braking.
    if (use_.Speed > ride.maxSpeed) return wheels.Rear->SetMotorTorque(0);
    // Full reverse gives -1 * 1500 * 0.25 = -375 N·m with the defaults, and nothing from 10 km/h
    // up.
    if (ride.reversing) {
        return wheels.Rear->SetMotorTorque(
            two_wheeler::ReverseTorque(ride.MotorInput, EngineTorque, kReverseShare, use_.Speed));
    }
    const float pedal = Controls::GetAxis(kThrottleAxis);
    const float push =
        pedal > 0 && wheels.AnyGrounded()
            ? DrivableVehicle->Acceleration * player->stats.GetPlayerStat(StatsList::CarAcceleration) * pedal
            : 0;
    // Clamp01 turns a negative input into zero torque, so pulling back while rolling forward is
    // left to the brakes.
    wheels.Rear->SetMotorTorque(engine::Clamp(use_.Gearbox.GearEffect(), kLeastGearEffect, kMostGearEffect) *
                                engine::Clamp01(ride.MotorInput) * EngineTorque);
    MainRigidbody->AddForce(DrivableVehicle->Host().Forward() * (kPushPerAcceleration * push));
}

// Runs each frame even without braking, since ApplyBrakes also lowers the torques again. IsBraking
// implies a negative MotorInput, so the force points backwards: 2500 N at full pedal with the
// default Brake.
void MotorcycleController::Braking() {
    use_.IsBraking = ride.ApplyBrakes(Brake);
    if (use_.IsBraking && ride.wheels.AnyGrounded()) {
        MainRigidbody->AddForce(DrivableVehicle->Host().Forward() * (ride.MotorInput * Brake));
    }
}

// The car's step is not called, so its pull, turning torque and stabilisation do not act on a
// motorcycle.
void MotorcycleController::OnStep() {
    if (IsInitialized && DrivableVehicle) Lean();
}

// Pitches the bike about its own right axis: an input of 0.8 gives 1600 N·m on the ground and 4000
// in the air.
void MotorcycleController::Lean() {
    if (std::abs(ride.leanInput) <= kLeanDeadZone) return;
    const float torque = ride.wheels.AnyGrounded() ? kWheelieTorque : kAirPitchTorque;
    MainRigidbody->AddLocalTorque(Vec3::Right() * (ride.leanInput * torque));
}

// Mount locks the body's roll, so the lean is written straight into the rotation. It is left alone
// in the air and when the bike lies on its side or roof.
void MotorcycleController::OnLateFrame() {
    if (!IsInitialized || !DrivableVehicle) return;
    Object& root = DrivableVehicle->Host();
    if (!ride.wheels.AnyGrounded() || root.Up().y <= 0) return;
    const float target = two_wheeler::LeanTarget(state.leanAngle, ride.steerInput, use_.Speed, ride.maxSpeed,
                                                 use_.Gearbox.SpeedToNextGear());
    const Vec3 angles = root.Rotation().EulerAngles();
    // DeltaAngle takes the short way round: from 350 to -30 degrees is -20, not -380. A frame of
    // 0.02 s covers 0.08 of the gap, and the cap at 1 stops a frame longer than 0.25 s from
    // overshooting.
    const float roll = angles.z + engine::DeltaAngle(angles.z, target) * std::min(1.0f, LeanRate * Time::Delta());
    root.SetRotation(Quat::Euler(angles.WithZ(roll)));
}

void MotorcycleController::DropFromSpeed(float relativeSpeed) {
    if (ride.Throws(relativeSpeed, two_wheeler::kMotorcycleDropSpeed)) DropFrom();
}

void MotorcycleController::DropFrom() {
    PlayerInteractionsManager& manager = *PlayerInteractionsManager::Instance();
    if (!IsInitialized || state.dropping || !manager.IsPossibleGetOut() || !IsEnabled()) return;
    // Blocks a second throw while this one is under way; it stays set until the next Init resets
    // state.
    state.dropping = true;
    engine::Body& body = *MainRigidbody;
    // Frees the roll that Mount locked, so the riderless bike can topple.
    body.SetRotationLock(engine::RotationLock::None);
    game::Player& rider = *player;
    // The rider is lifted clear of the seat and detached from the bike before becoming a ragdoll.
    rider.Host().Move(Vec3::Up() * kRiderLift);
    rider.Host().SetParent(nullptr);
    manager.ResetCharacterHipsPlace();
    rider.ReplaceOnRagdoll(true, false);
    body.SetRotationLock(engine::RotationLock::None);
    // Getting out hands this controller back to the pool: nothing of it may be touched after.
    manager.GetOutFromVehicle(true);
}

void MotorcycleController::DeInit(engine::Action callbackAfterDeInit) {
    // A bind still pending would otherwise attach the hands to the player after the ride.
    // Unbinding and restoring the helm need motorcycleSpecific and helm, so both are cleared only
    // further down.
    CancelCalls(&MotorcycleController::SwithDriverModelIn);
    SwithDriverModel(false);
    if (helm) helm->SetLocalRotation(Quat::Euler(state.helmStartRotation));
    if (FrontWheelController) FrontWheelController->IsBikeWheel = false;
    if (MainRigidbody) {
        // The inertia is recalculated after the centre of mass is put back.
        MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
        DrivableVehicle->CalculateInertiaTensor();
    }
    ride.Dismount(Brake);
    FrontWheelController = RearWheelController = nullptr;
    helm = nullptr;
    motorcycleSpecific = nullptr;
    // Goes last because it may finish at once and run the callback. It still has its own wheel
    // list, and puts the parking brake on after Dismount.
    CarController::DeInit(std::move(callbackAfterDeInit));
}

}  // namespace game
