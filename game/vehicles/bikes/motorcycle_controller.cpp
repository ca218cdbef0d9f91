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

constexpr float kLeanDeadZone = 0.5f;
constexpr float kWheelieTorque = 2000;        ///< N·m with a wheel on the ground
constexpr float kAirPitchTorque = 5000;       ///< N·m in the air
constexpr float kPushPerAcceleration = 1000;  ///< N a unit of the body's acceleration
constexpr float kReverseShare = 0.25f;
constexpr float kLeastGearEffect = 0.1f;
constexpr float kMostGearEffect = 2;
constexpr float kRiderLift = 1;  ///< metres that a thrown rider starts above the seat

Ref<SimpleWheelController> ControllerOf(const Ref<engine::Wheel>& wheel) {
    return wheel ? wheel->Host().Find<SimpleWheelController>() : nullptr;
}

}  // namespace

ENGINE_TYPE(MotorcycleController);

void MotorcycleController::Describe(Description<MotorcycleController>& type) {
    type.Extends<CarController>()
        .Field("EngineTorque", &MotorcycleController::EngineTorque)
        .Field("MaxEngineRPM", &MotorcycleController::MaxEngineRPM)
        .Field("MinEngineRPM", &MotorcycleController::MinEngineRPM)
        .Field("SteerAngle", &MotorcycleController::SteerAngle)
        .Field("Brake", &MotorcycleController::Brake);
}

void MotorcycleController::Init(game::DrivableVehicle& drivableVehicle) {
    CarController::Init(drivableVehicle);
    state = {};
    motorcycleSpecific = VehicleSpecific.As<MotorcycleSpecific>();
    if (!motorcycleSpecific)
        throw engine::Error("{} rides without a MotorcycleSpecific", drivableVehicle.Host().Name());
    state.leanAngle = motorcycleSpecific->MaxLeanAngle;
    CallAfter(motorcycleSpecific->GetOutAnimationTime, &MotorcycleController::SwithDriverModelIn);

    helm = motorcycleSpecific->Helm;
    state.helmAngleMultiplier = SteerAngle != 0 ? motorcycleSpecific->HelmAngle / SteerAngle : 0;
    if (helm) state.helmStartRotation = helm->LocalRotation().EulerAngles();

    engine::Body& body = *MainRigidbody;
    body.SetRotationLock(engine::RotationLock::Z);
    body.SetMass(BikeMass);
    body.SetMaxAngularSpeed(MaxAngularVelocity);

    const Ref<engine::Wheel> front = use_.SteerWheels.empty() ? nullptr : use_.SteerWheels.front();
    wheels = BikeWheels::Sort(use_.Wheels, front);
    FrontWheelController = ControllerOf(wheels.Front);
    RearWheelController = ControllerOf(wheels.Rear);
    if (FrontWheelController && motorcycleSpecific->FrontWheelPoint) {
        FrontWheelController->WheelPoint = motorcycleSpecific->FrontWheelPoint;
        FrontWheelController->IsBikeWheel = true;
    }
    ResetWheelRadii();
    state.maxSpeed = drivableVehicle.MaxSpeed * player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed);
    IsInitialized = true;
}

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

void MotorcycleController::OnFrame() {
    if (!IsInitialized || !DrivableVehicle) return;
    Inputs();
    if (!IsInitialized) return;
    ProceedPlayerStats();
    Drive();
    use_.Gearbox.ShiftGears(state.MotorInput, use_.Speed, Time::Delta());
    ProceedEnginePitchSound(state.MotorInput);
    Braking();
    BrakeEffect();
}

void MotorcycleController::Inputs() {
    if (DrivableVehicle->DeepInWater && DrivableVehicle->WaterSensor->InWater()) {
        state.MotorInput = 0;
        DisableEngine();
        return;
    }
    state.leanInput = Controls::GetAxis(kLeanAxis);
    if (state.crashed) {
        state.MotorInput = state.steerInput = 0;
    } else {
        state.MotorInput = Controls::GetAxis(kThrottleAxis);
        const float stick = Controls::GetAxis(kSteerAxis);
        const float fraction = two_wheeler::SteerFraction(Time::Delta(), use_.Speed, state.maxSpeed, stick == 0);
        state.steerInput = engine::MoveTowards(state.steerInput, stick, fraction);
    }
    const float forward = Dot(MainRigidbody->Velocity(), DrivableVehicle->Host().Forward());
    state.reversing = state.MotorInput < 0 && forward < 0.1f;
}

void MotorcycleController::Drive() {
    ResetWheelRadii();
    use_.Speed = DrivableVehicle->Speed();
    const float steer =
        SteerAngle * state.steerInput * (1 - 0.25f * (state.maxSpeed > 0 ? std::abs(use_.Speed) / state.maxSpeed : 0));
    if (wheels.Front) wheels.Front->SetSteerAngle(steer);
    if (helm)
        helm->SetLocalRotation(
            Quat::Euler(state.helmStartRotation.WithZ(state.helmStartRotation.z + steer * state.helmAngleMultiplier)));
    if (!wheels.Rear) return;

    if (use_.Speed > state.maxSpeed) return wheels.Rear->SetMotorTorque(0);
    if (state.reversing) {
        return wheels.Rear->SetMotorTorque(
            two_wheeler::ReverseTorque(state.MotorInput, EngineTorque, kReverseShare, use_.Speed));
    }
    const float pedal = Controls::GetAxis(kThrottleAxis);
    const float push =
        pedal > 0 && wheels.AnyGrounded()
            ? DrivableVehicle->Acceleration * player->stats.GetPlayerStat(StatsList::CarAcceleration) * pedal
            : 0;
    wheels.Rear->SetMotorTorque(engine::Clamp(use_.Gearbox.GearEffect(), kLeastGearEffect, kMostGearEffect) *
                                engine::Clamp01(state.MotorInput) * EngineTorque);
    MainRigidbody->AddForce(DrivableVehicle->Host().Forward() * (kPushPerAcceleration * push));
}

void MotorcycleController::Braking() {
    const two_wheeler::Brakes brakes = two_wheeler::BrakesFor(state.MotorInput, state.reversing, Brake);
    use_.IsBraking = brakes.Braking;
    if (wheels.Front) wheels.Front->SetBrakeTorque(brakes.Front);
    if (wheels.Rear) wheels.Rear->SetBrakeTorque(brakes.Rear);
    if (brakes.Braking && wheels.AnyGrounded()) {
        MainRigidbody->AddForce(DrivableVehicle->Host().Forward() * (state.MotorInput * Brake));
    }
}

void MotorcycleController::OnStep() {
    if (IsInitialized && DrivableVehicle) Lean();
}

void MotorcycleController::Lean() {
    if (std::abs(state.leanInput) <= kLeanDeadZone) return;
    const float torque = wheels.AnyGrounded() ? kWheelieTorque : kAirPitchTorque;
    MainRigidbody->AddLocalTorque(Vec3::Right() * (state.leanInput * torque));
}

void MotorcycleController::OnLateFrame() {
    if (!IsInitialized || !DrivableVehicle) return;
    Object& root = DrivableVehicle->Host();
    if (!wheels.AnyGrounded() || root.Up().y <= 0) return;
    const float target = two_wheeler::LeanTarget(state.leanAngle, state.steerInput, use_.Speed, state.maxSpeed,
                                                 use_.Gearbox.SpeedToNextGear());
    const Vec3 angles = root.Rotation().EulerAngles();
    const float roll = angles.z + engine::DeltaAngle(angles.z, target) * std::min(1.0f, LeanRate * Time::Delta());
    root.SetRotation(Quat::Euler(angles.WithZ(roll)));
}

void MotorcycleController::DropFromSpeed(float relativeSpeed) {
    if (two_wheeler::ThrowsRider(relativeSpeed, two_wheeler::kMotorcycleDropSpeed, wheels.AnyGrounded())) DropFrom();
}

void MotorcycleController::DropFrom() {
    PlayerInteractionsManager& manager = *PlayerInteractionsManager::Instance();
    if (!IsInitialized || state.dropping || !manager.IsPossibleGetOut() || !IsEnabled()) return;
    state.dropping = true;
    engine::Body& body = *MainRigidbody;
    body.SetRotationLock(engine::RotationLock::None);
    game::Player& rider = *player;
    rider.Host().Move(Vec3::Up() * kRiderLift);
    rider.Host().SetParent(nullptr);
    manager.ResetCharacterHipsPlace();
    rider.ReplaceOnRagdoll(true, false);
    body.SetRotationLock(engine::RotationLock::None);
    // Getting out hands this controller back to the pool: nothing of it may be touched after.
    manager.GetOutFromVehicle(true);
}

void MotorcycleController::DeInit(engine::Action callbackAfterDeInit) {
    CancelCalls(&MotorcycleController::SwithDriverModelIn);
    SwithDriverModel(false);
    if (helm) helm->SetLocalRotation(Quat::Euler(state.helmStartRotation));
    if (FrontWheelController) FrontWheelController->IsBikeWheel = false;
    if (MainRigidbody) {
        MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
        DrivableVehicle->CalculateInertiaTensor();
    }
    state.MotorInput = 0;
    wheels.Release(Brake);
    wheels = {};
    FrontWheelController = RearWheelController = nullptr;
    helm = nullptr;
    motorcycleSpecific = nullptr;
    CarController::DeInit(std::move(callbackAfterDeInit));
}

}  // namespace game
