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
// Torque on each wheel while braking, set without regard to how far the pedal is pressed.
constexpr float kLockingBrakeTorque = 800000;
constexpr float kReverseSpeedShare = 0.5f;  ///< of the top speed

// These four are multiplied by the length of a step.
constexpr float kEngineTorque = 30000;
// Over a step of 0.02 s this comes to 16000 N at full throttle, before the strength of gear,
// vehicle and player stat.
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

// The base goes first, since CalcMaxSpeed reads DrivableVehicle. Assigning use_ whole also resets
// speed, braking and sound from the last use.
void CarController::Init(game::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    const Ref<SteeringWheels> steering = drivableVehicle.Host().FindInChildren<SteeringWheels>();
    use_ = {.Wheels = drivableVehicle.Host().FindAllInChildren<engine::Wheel>(),
            .SteerWheels = steering ? steering->Wheels : std::vector<Ref<engine::Wheel>>{},
            .CarSpecific = VehicleSpecific.As<game::CarSpecific>(),
            .Gearbox = game::Gearbox(CalcMaxSpeed(false))};
    // Releases the parking brake that StopVehicle leaves on the wheels.
    SetWheelTorques(0, 0);
    TakeSounds();
}

void CarController::Animate(game::DrivableVehicle& drivableVehicle) {
    if (use_.CarSpecific && drivableVehicle.AnimateGetInOut) use_.CarSpecific->OpenDoor(VehicleDoor::LeftDoor, true);
}

// The wheels are braked while they are still listed, and BrakeEffect runs with IsBraking cleared
// to put out the taillights and stop the brake sound. CarSpecific outlives this call because the
// door still needs it; DeferredDeInit drops it, at once or after the animation.
void CarController::DeInit(engine::Action callbackAfterDeInit) {
    StopVehicle(false);
    if (EngineAudioSource) EngineAudioSource->Stop();
    use_.IsBraking = false;
    BrakeEffect();
    IsInitialized = false;
    engineEnabled = true;
    use_.Wheels.clear();
    use_.SteerWheels.clear();

    deInitAction = std::move(callbackAfterDeInit);
    if (!use_.CarSpecific || !use_.CarSpecific->CarAnimator || !DrivableVehicle->AnimateGetInOut)
        return DeferredDeInit();
    use_.CarSpecific->OpenDoor(VehicleDoor::LeftDoor, false);
    CallAfter(use_.CarSpecific->GetOutAnimationTime, &CarController::DeferredDeInit);
}

// Cuts the wait for the door short. With no call pending it does nothing, so the teardown is not
// run twice.
void CarController::FinishDeInit() {
    if (!IsCallPending(&CarController::DeferredDeInit)) return;
    CancelCalls(&CarController::DeferredDeInit);
    DeferredDeInit();
}

void CarController::DeferredDeInit() {
    use_.CarSpecific = nullptr;
    // The exchange empties deInitAction before the base gets the callback, so it cannot be handed
    // on a second time.
    VehicleController::DeInit(std::exchange(deInitAction, {}));
}

// A vehicle with a MaxSpeed of 180 and a stat of 1 may do 180 forwards and 90 in reverse.
float CarController::CalcMaxSpeed(bool isReverse) const {
    return DrivableVehicle->MaxSpeed * (isReverse ? kReverseSpeedShare : 1) *
           player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed);
}

// Without wheels this is true, while EnabledToExit is false.
bool CarController::OnGround() const {
    return std::ranges::all_of(use_.Wheels, &engine::Wheel::IsGrounded);
}

// One wheel on the ground is enough to get out, where OnGround asks for all of them.
bool CarController::EnabledToExit() const {
    return std::ranges::any_of(use_.Wheels, &engine::Wheel::IsGrounded);
}

void CarController::OnFrame() {
    if (!IsInitialized) return;
    const float angle = Controls::GetAxis(kSteerAxis) * kSteerMaxAngle;
    for (const Ref<engine::Wheel>& wheel : use_.SteerWheels) wheel->SetSteerAngle(angle);
}

void CarController::OnStep() {
    VehicleController::OnStep();
    if (!IsInitialized) return;

    use_.Speed = DrivableVehicle->Speed();
    const float pedal = Controls::GetAxis(kThrottleAxis);
    // Braking means that the pedal opposes the motion. Truncation counts speeds under 1 km/h as
    // standing: pedal -1 at 0.8 gives no braking, at 20 it does. The raw pedal is used, so this is
    // noticed even with the engine off.
    use_.IsBraking = pedal * std::trunc(use_.Speed) < 0;
    BrakeEffect();

    const float throttle = engineEnabled ? pedal : 0;
    use_.Gearbox.ShiftGears(throttle, use_.Speed, Time::Delta());
    ProceedEnginePitchSound(throttle);
    ApplyThrottle(throttle);

    // The sign of the speed turns the body the other way in reverse, as steered wheels would.
    const float turn = Controls::GetAxis(kSteerAxis) * engine::Sign(use_.Speed);
    MainRigidbody->AddLocalTorque(Vec3::Up() * (turn * kRotateForce * Time::Delta()));
    DrivableVehicle->ApplyStabilization(kStabilizationForce * Time::kStep);
}

void CarController::ApplyThrottle(float throttle) {
    // Only a pedal that pushes further in the direction of travel, or none, is cut off at the
    // limit. An opposing pedal makes the product negative and gets through to the brakes.
    const bool atLimit = std::abs(use_.Speed) >= CalcMaxSpeed(use_.Speed < 0) && throttle * use_.Speed >= 0;
    if (atLimit) return SetWheelTorques(0, 0);

    // The pull needs every wheel on the ground, so the car cannot accelerate itself in flight.
    if (OnGround()) {
        const float strength = use_.Gearbox.GearEffect() * DrivableVehicle->Acceleration *
                               player->stats.GetPlayerStat(StatsList::CarAcceleration);
        MainRigidbody->AddLocalForce(Vec3::Forward() * (throttle * kPullForce * Time::Delta() * strength));
    }
    if (use_.IsBraking) {
        SetWheelTorques(0, kLockingBrakeTorque);
    } else if (!use_.Wheels.empty()) {
        // The torque is shared out: 30000 * 0.02 s over four wheels is 150 each. The check for
        // wheels above prevents a division by zero.
        SetWheelTorques(throttle * kEngineTorque * Time::Delta() / static_cast<float>(use_.Wheels.size()), 0);
    }
}

// Sets both torques together, so no drive lingers under a brake or the other way round.
void CarController::SetWheelTorques(float motor, float brake) {
    for (const Ref<engine::Wheel>& wheel : use_.Wheels) {
        wheel->SetMotorTorque(motor);
        wheel->SetBrakeTorque(brake);
    }
}

// Without inMoment the car keeps its velocity and is slowed by the parking brake alone.
void CarController::StopVehicle(bool inMoment) {
    if (inMoment) MainRigidbody->SetVelocity({});
    SetWheelTorques(0, kParkingBrakeTorque);
    DrivableVehicle->GetVehicleStatus()->MainCollider->SetSurface(standartFrictionMaterial);
}

void CarController::Drowning() {
    if (!IsInitialized) return;
    VehicleController::Drowning();
    if (EngineAudioSource) EngineAudioSource->Stop();
    // Holds the wheels so that the sinking car does not drive on.
    SetWheelTorques(0, kParkingBrakeTorque);
}

}  // namespace game
