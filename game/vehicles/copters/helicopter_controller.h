#pragma once

#include "game/camera_input/controls/input_names.h"
#include "game/vehicles/vehicle_controller.h"

namespace engine {
class SoundClip;
}

namespace game {

class DrivableHelicopter;

/// Flies a helicopter with forces: lift by the climb axis, tilt and push by the stick, and a turn to where the
/// camera looks. The rotor must spin up before it lifts.
class HelicopterController : public VehicleController {
public:
    static constexpr std::string_view XAccelerationAxisName = input_names::kVertical;
    static constexpr std::string_view ZAccelerationAxisName = input_names::kHorizontal;
    static constexpr std::string_view VerticalMovementAxisName = input_names::kVerticalHeli;
    static constexpr float GroundCheckRayDistance = 1;                   ///< metres
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;  ///< seconds
    static constexpr float EnterInAnimationLength = 5;                   ///< seconds
    static constexpr float EvacuationForce = 2;
    static constexpr float MaximumHelicopterY = 300;  ///< metres

    LayerMask GroundLayerMask;
    float TiltAngleSpeed = 1;               ///< degrees a step for each unit of input
    float MaxTiltAngle = 30;                ///< degrees
    float VerticalMovementVelocity = 0.2f;  ///< m/s² added each step
    float MaxVerticalVelocity = 20;         ///< m/s²
    int VerticalMovementBrakeForce = 6;
    float SideMovementForce = 0.5f;
    float MaximumSideForce = 25;               ///< m/s²
    float TorqueForce = 200000;                ///< N·m at full turn
    float MaxBladesRotateSpeed = 20;           ///< degrees a step
    float AvaibleToFlyBladesRotateSpeed = 10;  ///< degrees a step
    float RigidbodyAngularDrag = 2;
    Ref<engine::SoundClip> OpenCabineSound;

    game::VehicleType GetVehicleType() const override { return game::VehicleType::Copter; }
    void Init(game::DrivableVehicle& drivableVehicle) override;
    void DeInit(engine::Action callbackAfterDeInit) override;
    void FinishDeInit() override;
    void StopVehicle(bool inMoment) override;

    bool IsGrounded() const { return state.isGrounded; }
    bool InitializedGetter() const { return IsInitialized; }
    bool AvaibleToFly() const { return state.avaibleToFly; }
    /// The lift, as an acceleration along the body's up axis.
    float VerticalForce() const { return state.verticalForce; }

    /// How the lift answers the climb axis.
    struct VerticalTuning {
        float Velocity = 0.2f;  ///< added each step
        float Limit = 20;
        int BrakeForce = 6;
    };
    /// One step of the climb axis: the lift grows with the input, brakes when it is reversed, and is pushed down at
    /// the ceiling.
    static float VerticalControl(float force, float input, float height, float seconds, const VerticalTuning& tuning);

    static void Describe(Description<HelicopterController>& type);

protected:
    void OnStep() override;
    void Drowning() override;

private:
    /// What one flight must not pass on to the next.
    struct FlightState {
        bool isGrounded = false;
        bool avaibleToFly = false;
        float verticalMovementInput = 0;
        float xAccelerationInput = 0;
        float zAccelerationInput = 0;
        float verticalForce = 0;
        float xTiltAngle = 0;
        float zTiltAngle = 0;
        float zForce = 0;
        float xForce = 0;
    };

    void OpenCabine(bool getIn);
    void Lift();
    void DeferredDeInit();
    void EvacuationTilt();
    void ReadInputs();
    void SpinUp();
    void CheckGround();
    void Vertical();
    void Tilt();
    void Heading();

    FlightState state;
    Ref<DrivableHelicopter> currentHelicopter;
    Ref<Object> cameraTransform;
    engine::Action deInitAction;
};

}  // namespace game
