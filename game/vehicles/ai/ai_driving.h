// What the traffic driver and the autopilot do alike.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class BoxCollider;
class SoundSource;
class Wheel;
}  // namespace engine

namespace game {

class DrivableVehicle;
class SteeringWheels;

inline constexpr float kStabilizationForce = 1'000'000;
inline constexpr float kOnBrakeForceMultiplier = 3;
inline constexpr float kAiSpeedLimit = 100;  ///< km/h

/// The wheels of a vehicle that a computer drives.
class AiWheels {
public:
    AiWheels() = default;
    /// Brings the wheels out, should the vehicle have been parked, and lets them roll.
    explicit AiWheels(DrivableVehicle& vehicle);

    /// N·m, shared among the wheels.
    void SetMotorTorque(float total) const;
    /// N·m on each wheel.
    void SetBrakeTorque(float each) const;
    bool CanSteer() const { return static_cast<bool>(steeringWheels); }
    void SetSteerAngle(float degrees) const;

private:
    std::vector<Ref<engine::Wheel>> wheels;
    Ref<SteeringWheels> steeringWheels;
};

/// The share of the full lock that is used at that many m/s. It reaches 0 a fifth above the top speed.
float SteeringLeftAt(float speed, const DrivableVehicle& vehicle);

/// A random share of the vehicle's top speed, from `leastPercent` up to below `percentLimit`, in km/h and within the
/// limit.
float RandomCruiseSpeed(const DrivableVehicle& vehicle, int leastPercent, int percentLimit);

/// Stretches a sensor box to reach that many metres ahead of its object.
void ReachAhead(engine::BoxCollider& box, float length);

/// Plays the first engine sound of a car's model, if it has one.
void StartEngineSound(engine::SoundSource& source, const DrivableVehicle& vehicle);

}  // namespace game
