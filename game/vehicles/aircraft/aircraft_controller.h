#pragma once

#include "game/camera_input/controls/input_names.h"
#include "game/vehicles/vehicle_controller.h"

namespace engine {
class Wheel;
}

namespace game {

class AircraftSpecific;
class DrivableAircraft;

/// Flies a plane by its throttle slider: thrust along the nose, lift that grows with speed, and a nose that turns
/// into its flight path. The camera sits in the cockpit.
class AircraftController : public VehicleController {
public:
    static constexpr std::string_view XAccelerationAxisName = input_names::kVertical;
    static constexpr std::string_view ZAccelerationAxisName = input_names::kHorizontal;
    static constexpr float GroundCheckRayDistance = 1;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float EnterInAnimationLength = 0;
    static constexpr float KmhToMetresASecond = 0.2777778f;

    LayerMask GroundLayerMask;
    float RigidbodyAngularDrag = 2;

    game::VehicleType GetVehicleType() const override { return game::VehicleType::Aircraft; }
    void Init(game::DrivableVehicle& drivableVehicle) override;
    void Animate(game::DrivableVehicle& drivableVehicle) override;
    void DeInit(engine::Action callbackAfterDeInit) override;
    void FinishDeInit() override;

    /// m/s.
    float MaxSpeed() const { return state.maxSpeed; }
    float Thrust() const { return state.thrust; }

    /// The pull along the nose, as an acceleration, at a forward speed.
    static float EngineAcceleration(float acceleration, float thrust, float maxSpeed, float forwardSpeed);
    /// The lift, as an acceleration, at a speed over the ground; it matches gravity from 29.4 m/s.
    static float Lift(float horizontalSpeed);
    /// How far the nose turns into the flight path in a step at that speed.
    static float TurnIntoFlight(float speed);

    static void Describe(Description<AircraftController>& type);

protected:
    void OnStep() override;
    void Drowning() override;

private:
    struct FlightState {
        float xAccelerationInput = 0;
        float zAccelerationInput = 0;
        Vec3 thrustVector = Vec3::Forward();
        float maxSpeed = 0;  ///< m/s
        float acceleration = 0;
        float thrust = 0;
        float defaultDrag = 0.1f;
    };

    void TakeOff();
    void DeferredDeInit();
    void FollowWithCamera() const;
    void Fly();

    FlightState state;
    Ref<DrivableAircraft> currentAircraft;
    Ref<Object> cameraTransform;
    Ref<Object> currentCameraTarget;
    Ref<AircraftSpecific> aircraftSpecific;
    Ref<engine::Wheel> steerWheel;
    engine::Action deInitAction;
};

}  // namespace game
