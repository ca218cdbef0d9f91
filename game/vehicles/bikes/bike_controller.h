#pragma once

#include "game/vehicles/bikes/bike_wheels.h"
#include "game/vehicles/vehicle_controller.h"

namespace engine {
class Wheel;
}

namespace game {

class BikeAnimatorController;

/// Rides a bicycle: pedalling costs stamina, Jump hops, and a hard blow throws the rider off.
class BikeController : public VehicleController {
public:
    static constexpr float BikeMass = 500;        ///< kg
    static constexpr float StaminaPerSecond = 1;  ///< while pedalling
    static constexpr float StaminaPerJump = 3;
    static constexpr float jumpForce = 160000;        ///< N, for one step
    static constexpr float LeastStaminaToPedal = 10;  ///< at or below it the pedals do nothing
    static constexpr float DropFromTimeOut = 0.05f;   ///< seconds
    static constexpr float MaxAngularVelocity = 2;    ///< radians a second

    float EngineTorque = 1500;  ///< N·m
    float MaxEngineRPM = 6000;
    float MinEngineRPM = 1000;
    float SteerAngle = 40;  ///< degrees
    float Brake = 2500;     ///< N·m

    game::VehicleType GetVehicleType() const override { return game::VehicleType::Bicycle; }
    void Init(game::DrivableVehicle& drivableVehicle) override;
    void DeInit(engine::Action callbackAfterDeInit) override;
    void DropFrom() override;
    void DropFromSpeed(float relativeSpeed);

    /// km/h along the frame.
    float Speed() const { return state.Speed; }
    float MaxSpeed() const { return state.maxSpeed; }
    float MotorInput() const { return state.MotorInput; }
    float SteerInput() const { return state.steerInput; }
    bool Reversing() const { return state.reversing; }
    /// Locks the pedals and the bars, as while the rider climbs on.
    void SetCrashed(bool crashed) { state.crashed = crashed; }

    static void Describe(Description<BikeController>& type);

private:
    struct RideState {
        float Speed = 0;
        float maxSpeed = 180;  ///< km/h
        float MotorInput = 0;
        float steerInput = 0;
        float leanInput = 0;
        bool brakingNow = false;
        bool crashed = false;
        bool reversing = false;
    };

    void OnFrame() override;
    void OnLateFrame() override;

    void Inputs();
    void ProceedStamina();
    void Lean();
    void Drive();
    void Braking();
    void Jump();
    void ThrowRider();

    RideState state;
    BikeWheels wheels;
    Ref<BikeAnimatorController> animatorController;
};

}  // namespace game
