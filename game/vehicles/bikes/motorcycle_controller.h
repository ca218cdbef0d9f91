#pragma once

#include "game/vehicles/bikes/two_wheeler_ride.h"
#include "game/vehicles/bikes/two_wheeler_settings.h"
#include "game/vehicles/cars/car_controller.h"

namespace game {

class MotorcycleSpecific;
class SimpleWheelController;

/// Rides a motorcycle: the car's gears and sounds, one driven rear wheel, a lean into turns and a rider who is
/// thrown off by a hard blow.
class MotorcycleController : public CarController, public TwoWheelerSettings {
public:
    static constexpr float LeanRate = 4;  ///< of the way to the lean a second

    game::VehicleType GetVehicleType() const override { return game::VehicleType::Motorbike; }
    void Init(game::DrivableVehicle& drivableVehicle) override;
    void DeInit(engine::Action callbackAfterDeInit) override;
    void DropFrom() override;
    /// Throws the rider off when a blow of that speed, in m/s, is too hard for them.
    void DropFromSpeed(float relativeSpeed);

    float SteerInput() const { return ride.steerInput; }
    float MaxSpeed() const { return ride.maxSpeed; }

    static void Describe(Description<MotorcycleController>& type);

private:
    /// What one ride must not pass on to the next, besides the inputs and the wheels.
    struct RideState {
        bool dropping = false;
        float leanAngle = 0;  ///< degrees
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

    TwoWheelerRide ride;
    RideState state;
    Ref<MotorcycleSpecific> motorcycleSpecific;
    Ref<Object> helm;
    Ref<SimpleWheelController> FrontWheelController;
    Ref<SimpleWheelController> RearWheelController;
};

}  // namespace game
