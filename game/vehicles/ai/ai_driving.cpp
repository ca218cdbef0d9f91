/*
 * Helpers for driving a vehicle by AI: AiWheels gathers the wheels once and passes torque, brake
 * and steering on to them, and the free functions work out speeds, a sensing box and the engine
 * sound.
 */
#include "game/vehicles/ai/ai_driving.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/colliders.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/cars/steering_wheels.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {

AiWheels::AiWheels(DrivableVehicle& vehicle) {
    vehicle.ChangeSubstrate(false);
    wheels = vehicle.Host().FindAllInChildren<engine::Wheel>();
    steeringWheels = vehicle.Host().Find<SteeringWheels>();
    SetMotorTorque(0);
    SetBrakeTorque(0);
}

void AiWheels::SetMotorTorque(float total) const {
    // The total is shared out, so 400 over four wheels gives each 100, whereas SetBrakeTorque
    // gives every wheel the full amount.
    for (const Ref<engine::Wheel>& wheel : wheels) wheel->SetMotorTorque(total / static_cast<float>(wheels.size()));
}

void AiWheels::SetBrakeTorque(float each) const {
    for (const Ref<engine::Wheel>& wheel : wheels) wheel->SetBrakeTorque(each);
}

void AiWheels::SetSteerAngle(float degrees) const {
    if (!steeringWheels) return;
    for (const Ref<engine::Wheel>& wheel : steeringWheels->Wheels) wheel->SetSteerAngle(degrees);
}

float SteeringLeftAt(float speed, const DrivableVehicle& vehicle) {
    constexpr float kNoSteeringAt = 1.2f;
    // Falls evenly with speed: for a MaxSpeed of 100 it is 1 at rest, 0.5 at 60 km/h and 0 at 120.
    // Beyond that it goes negative, as nothing clamps it here.
    return 1 - std::abs(speed) * kKmhPerMetreASecond / (vehicle.MaxSpeed * kNoSteeringAt);
}

float RandomCruiseSpeed(const DrivableVehicle& vehicle, int leastPercent, int percentLimit) {
    const auto percent = static_cast<float>(Random().Range(leastPercent, percentLimit));
    return std::min(vehicle.MaxSpeed * percent / 100, kAiSpeedLimit);
}

void ReachAhead(engine::BoxCollider& box, float length) {
    box.SetSize(box.Size().WithZ(length));
    // Moving the centre by half the length keeps the rear face at the origin: a length of 10
    // reaches from 0 to 10.
    box.SetCenter(box.Center().WithZ(length / 2));
}

void StartEngineSound(engine::SoundSource& source, const DrivableVehicle& vehicle) {
    const Ref<CarSpecific> model = vehicle.VehicleSpecificPrefab.As<CarSpecific>();
    if (!model || model->EngineSounds.empty()) return;
    source.SetClip(model->EngineSounds.front());
    source.Play();
}

}  // namespace game
