// How a car drives. Its sounds and lights are in car_controller_effects.cpp.
#include "game/vehicles/cars/car_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_surface.h"
#include "engine/reflect/description.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/controls/input_names.h"
#include "game/player/player.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/cars/steering_wheels.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace game {
namespace {

constexpr std::string_view kSteerAxis = input_names::kHorizontal;
constexpr std::string_view kThrottleAxis = input_names::kVertical;
constexpr float kSteerMaxAngle = 30;
constexpr float kLockingBrakeTorque = 800000;
constexpr float kReverseSpeedShare = 0.5f;  ///< of the top speed

// These four are multiplied by the length of a step.
constexpr float kEngineTorque = 30000;
constexpr float kPullForce = 800000;
constexpr float kRotateForce = 1000;
constexpr float kStabilizationForce = 3000000;

}  // namespace

ENGINE_TYPE(CarController);

void CarController::Describe(Description<CarController>& type) {
    type.Extends<VehicleController>()
        .Field("ScratchParticles", &CarController::ScratchParticles)
        .Field("standartFrictionMaterial", &CarController::standartFrictionMaterial);
}

void CarController::Init(game::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    wheels = drivableVehicle.Host().FindAllInChildren<engine::Wheel>();
    if (const auto steering = drivableVehicle.Host().FindInChildren<SteeringWheels>()) steerWheels = steering->Wheels;
    SetWheelTorques(0, 0);
    carSpecific = VehicleSpecific.As<CarSpecific>();
    gearbox_ = Gearbox(CalcMaxSpeed(false));
    TakeSounds();
}

void CarController::Animate(game::DrivableVehicle& drivableVehicle) {
    if (carSpecific && drivableVehicle.AnimateGetInOut) carSpecific->OpenDoor(VehicleDoor::LeftDoor, true);
}

void CarController::DeInit(engine::Action callbackAfterDeInit) {
    StopVehicle(false);
    if (EngineAudioSource) EngineAudioSource->Stop();
    isBraking = false;
    BrakeEffect();
    IsInitialized = false;
    engineEnabled = true;
    wheels.clear();
    steerWheels.clear();

    deInitAction = std::move(callbackAfterDeInit);
    if (!carSpecific || !carSpecific->CarAnimator || !DrivableVehicle->AnimateGetInOut) return DeferredDeInit();
    carSpecific->OpenDoor(VehicleDoor::LeftDoor, false);
    CallAfter(carSpecific->GetOutAnimationTime, &CarController::DeferredDeInit);
}

void CarController::FinishDeInit() {
    if (!IsCallPending(&CarController::DeferredDeInit)) return;
    CancelCalls(&CarController::DeferredDeInit);
    DeferredDeInit();
}

void CarController::DeferredDeInit() {
    carSpecific = nullptr;
    VehicleController::DeInit(std::exchange(deInitAction, {}));
}

float CarController::CalcMaxSpeed(bool isReverse) const {
    return DrivableVehicle->MaxSpeed * (isReverse ? kReverseSpeedShare : 1) *
           player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed);
}

bool CarController::OnGround() const {
    return std::ranges::all_of(wheels, &engine::Wheel::IsGrounded);
}

bool CarController::EnabledToExit() const {
    return std::ranges::any_of(wheels, &engine::Wheel::IsGrounded);
}

void CarController::OnFrame() {
    if (!IsInitialized) return;
    const float angle = Controls::GetAxis(kSteerAxis) * kSteerMaxAngle;
    for (const Ref<engine::Wheel>& wheel : steerWheels) wheel->SetSteerAngle(angle);
}

void CarController::OnStep() {
    VehicleController::OnStep();
    if (!IsInitialized) return;

    speed = DrivableVehicle->Speed();
    const float pedal = Controls::GetAxis(kThrottleAxis);
    isBraking = pedal * std::trunc(speed) < 0;
    BrakeEffect();

    const float throttle = engineEnabled ? pedal : 0;
    gearbox_.ShiftGears(throttle, speed, Time::Delta());
    ProceedEnginePitchSound(throttle);
    ApplyThrottle(throttle);

    const float turn = Controls::GetAxis(kSteerAxis) * engine::Sign(speed);
    MainRigidbody->AddLocalTorque(Vec3::Up() * (turn * kRotateForce * Time::Delta()));
    DrivableVehicle->ApplyStabilization(kStabilizationForce * Time::kStep);
}

void CarController::ApplyThrottle(float throttle) {
    const bool atLimit = std::abs(speed) >= CalcMaxSpeed(speed < 0) && throttle * speed >= 0;
    if (atLimit) return SetWheelTorques(0, 0);

    if (OnGround()) {
        const float strength = gearbox_.GearEffect() * DrivableVehicle->Acceleration *
                               player->stats.GetPlayerStat(StatsList::CarAcceleration);
        MainRigidbody->AddLocalForce(Vec3::Forward() * (throttle * kPullForce * Time::Delta() * strength));
    }
    if (isBraking) {
        SetWheelTorques(0, kLockingBrakeTorque);
    } else if (!wheels.empty()) {
        SetWheelTorques(throttle * kEngineTorque * Time::Delta() / static_cast<float>(wheels.size()), 0);
    }
}

void CarController::SetWheelTorques(float motor, float brake) {
    for (const Ref<engine::Wheel>& wheel : wheels) {
        wheel->SetMotorTorque(motor);
        wheel->SetBrakeTorque(brake);
    }
}

void CarController::StopVehicle(bool inMoment) {
    if (inMoment) MainRigidbody->SetVelocity({});
    SetWheelTorques(0, kParkingBrakeTorque);
    DrivableVehicle->GetVehicleStatus()->MainCollider->SetSurface(standartFrictionMaterial);
}

void CarController::Drowning() {
    if (!IsInitialized) return;
    VehicleController::Drowning();
    if (EngineAudioSource) EngineAudioSource->Stop();
    SetWheelTorques(0, kParkingBrakeTorque);
}

}  // namespace game
