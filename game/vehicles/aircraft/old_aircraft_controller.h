#pragma once

#include "game/camera_input/controls/input_names.h"
#include "game/vehicles/vehicle_controller.h"

namespace engine {
class SoundClip;
}

namespace game {

class AircraftSpecific;
class DrivableAircraft;

/// Flies a plane the simple way: a push along the nose at the slider's speed, and turns straight from the stick.
class OldAircraftController : public VehicleController {
public:
    static constexpr std::string_view XAccelerationAxisName = input_names::kVertical;
    static constexpr std::string_view ZAccelerationAxisName = input_names::kHorizontal;
    static constexpr std::string_view VerticalMovementAxisName = input_names::kVerticalHeli;
    static constexpr float GroundCheckRayDistance = 1;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float EnterInAnimationLength = 0;
    static constexpr float EvacuationForce = 2;
    static constexpr float MaximumAricraftY = 400;  ///< metres

    LayerMask GroundLayerMask;
    float Speed = 50;
    bool canFly = true;
    float TiltAngleSpeed = 1;
    float MaxTiltAngle = 100;
    float VerticalMovementVelocity = 0.2f;
    float MaxVerticalVelocity = 20;
    int VerticalMovementBrakeForce = 6;
    float SideMovementForce = 0.5f;
    float MaximumSideForce = 25;
    float TorqueForce = 200000;
    float AvaibleToFlyBladesRotateSpeed = 0;
    float AngleRessurectSpeed = 10;
    float RigidbodyAngularDrag = 2;
    Ref<engine::SoundClip> OpenCabineSound;
    Ref<Object> cameraTartget;

    game::VehicleType GetVehicleType() const override { return game::VehicleType::Aircraft; }
    void Init(game::DrivableVehicle& drivableVehicle) override;
    void Animate(game::DrivableVehicle& drivableVehicle) override;
    void DeInit(engine::Action callbackAfterDeInit) override;
    void StopVehicle(bool /*inMoment*/) override { IsInitialized = false; }

    bool IsGrounded() const { return state.isGrounded; }
    bool InitializedGetter() const { return IsInitialized; }
    float MaxSpeed() const { return state.maxSpeed; }

    static void Describe(Description<OldAircraftController>& type);

protected:
    void OnStep() override;

private:
    struct FlightState {
        bool isGrounded = false;
        float verticalMovementInput = 0;
        float xAccelerationInput = 0;
        float zAccelerationInput = 0;
        float xTiltAngle = 0;
        float zTiltAngle = 0;
        float zForce = 0;
        float xForce = 0;
        float speedValue = 0;
        float maxSpeed = 0;
        float sliderMaximum = 1;  ///< as it was found at Init, and is left again
    };

    void TakeOff();
    void Tilt();

    FlightState state;
    Ref<DrivableAircraft> currentAircraft;
    Ref<Object> cameraTransform;
    Ref<Object> cameraParent;  ///< where the camera hangs when nobody flies
    Ref<AircraftSpecific> aircraftSpecific;
};

}  // namespace game
