#pragma once

#include "game/vehicles/bikes/bike_wheels.h"
#include "game/vehicles/cars/car_controller.h"

namespace engine {
class Wheel;
}

namespace game {

class MotorcycleSpecific;
class SimpleWheelController;

/// Rides a motorcycle: the car's gears and sounds, one driven rear wheel, a lean into turns and a rider who is
/// thrown off by a hard blow.
class MotorcycleController : public CarController {
public:
    static constexpr float BikeMass = 500;           ///< kg
    static constexpr float DropFromTimeOut = 0.05f;  ///< seconds
    static constexpr float LeanRate = 4;             ///< of the way to the lean a second
    static constexpr float MaxAngularVelocity = 2;   ///< radians a second

    float EngineTorque = 1500;  ///< N·m
    float MaxEngineRPM = 6000;
    float MinEngineRPM = 1000;
    float SteerAngle = 40;  ///< degrees
    float Brake = 2500;     ///< N·m

    game::VehicleType GetVehicleType() const override { return game::VehicleType::Motorbike; }
    void Init(game::DrivableVehicle& drivableVehicle) override;
    void DeInit(engine::Action callbackAfterDeInit) override;
    void DropFrom() override;
    /// Throws the rider off when a blow of that speed, in m/s, is too hard for them.
    void DropFromSpeed(float relativeSpeed);

    float SteerInput() const { return state.steerInput; }
    float MaxSpeed() const { return state.maxSpeed; }

    static void Describe(Description<MotorcycleController>& type);

private:
    /// What one ride must not pass on to the next.
    struct RideState {
        float MotorInput = 0;
        float steerInput = 0;
        float leanInput = 0;
        bool crashed = false;
        bool reversing = false;
        bool dropping = false;
        float maxSpeed = 180;  ///< km/h
        float leanAngle = 0;   ///< degrees
        float helmAngleMultiplier = 1;
        Vec3 helmStartRotation;
    };

    void OnStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void Inputs();
    void Drive();
    void Braking();
    void Lean();
    /// The rider's stamina and health, whose own step is off while they ride.
    void ProceedPlayerStats() const;
    void SwithDriverModel(bool isGetin);
    void SwithDriverModelIn() { SwithDriverModel(true); }
    void ResetWheelRadii() const;

    RideState state;
    Ref<MotorcycleSpecific> motorcycleSpecific;
    Ref<Object> helm;
    BikeWheels wheels;
    Ref<SimpleWheelController> FrontWheelController;
    Ref<SimpleWheelController> RearWheelController;
};

}  // namespace game
