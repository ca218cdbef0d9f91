#pragma once

#include "game/vehicles/bikes/two_wheeler_ride.h"
#include "game/vehicles/bikes/two_wheeler_settings.h"
#include "game/vehicles/vehicle_controller.h"

namespace game {

class BikeAnimatorController;

/// Rides a bicycle: pedalling costs stamina, Jump hops, and a hard blow throws the rider off.
class BikeController : public VehicleController, public TwoWheelerSettings {
public:
    static constexpr float StaminaPerSecond = 1;  ///< while pedalling
    static constexpr float StaminaPerJump = 3;
    static constexpr float jumpForce = 160000;        ///< N, for one step
    static constexpr float LeastStaminaToPedal = 10;  ///< at or below it the pedals do nothing

    game::VehicleType GetVehicleType() const override { return game::VehicleType::Bicycle; }
    void Init(game::DrivableVehicle& drivableVehicle) override;
    void DeInit(engine::Action callbackAfterDeInit) override;
    void DropFrom() override;
    void DropFromSpeed(float relativeSpeed);

    /// km/h along the frame.
    float Speed() const { return state.Speed; }
    float MaxSpeed() const { return ride.maxSpeed; }
    float MotorInput() const { return ride.MotorInput; }
    float SteerInput() const { return ride.steerInput; }
    bool Reversing() const { return ride.reversing; }
    /// Locks the pedals and the bars, as while the rider climbs on.
    void SetCrashed(bool crashed) { ride.crashed = crashed; }

    static void Describe(Description<BikeController>& type);

private:
    /// What one ride must not pass on to the next, besides the inputs and the wheels.
    struct PedalState {
        float Speed = 0;
        bool brakingNow = false;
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

    TwoWheelerRide ride;
    PedalState state;
    Ref<BikeAnimatorController> animatorController;
};

}  // namespace game
