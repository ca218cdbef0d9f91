#pragma once

#include "engine/reflect/description.h"
#include "game/camera_input/controls/input_names.h"
#include "game/vehicles/vehicle_controller.h"

namespace engine {
class SoundClip;
}

namespace game {

/// What the helicopter and the simple plane fly alike: the stick tilts and pushes the body, the ground is found by a
/// ray, and the body is handed over once the boarding is over.
class FlyingController : public VehicleController {
public:
    static constexpr std::string_view XAccelerationAxisName = input_names::kVertical;
    static constexpr std::string_view ZAccelerationAxisName = input_names::kHorizontal;
    static constexpr std::string_view VerticalMovementAxisName = input_names::kVerticalHeli;
    static constexpr float GroundCheckRayDistance = 1;                   ///< metres
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;  ///< seconds
    static constexpr float EvacuationForce = 2;

    LayerMask GroundLayerMask;
    float TiltAngleSpeed = 1;               ///< degrees a step for each unit of input
    float MaxTiltAngle;                     ///< degrees
    float VerticalMovementVelocity = 0.2f;  ///< m/s² added each step
    float MaxVerticalVelocity = 20;         ///< m/s²
    int VerticalMovementBrakeForce = 6;
    float SideMovementForce = 0.5f;
    float MaximumSideForce = 25;          ///< m/s²
    float TorqueForce = 200000;           ///< N·m at full turn
    float AvaibleToFlyBladesRotateSpeed;  ///< degrees a step
    float RigidbodyAngularDrag = 2;
    Ref<engine::SoundClip> OpenCabineSound;

    void Init(game::DrivableVehicle& drivableVehicle) override;

    bool IsGrounded() const { return flight.isGrounded; }
    bool InitializedGetter() const { return IsInitialized; }

protected:
    /// Lists the stick's tuning in a controller's description, where it stands in a row in both.
    template <class Controller>
    static void DescribeStick(Description<Controller>& type) {
        type.Field("TiltAngleSpeed", &Controller::TiltAngleSpeed)
            .Field("MaxTiltAngle", &Controller::MaxTiltAngle)
            .Field("VerticalMovementVelocity", &Controller::VerticalMovementVelocity)
            .Field("MaxVerticalVelocity", &Controller::MaxVerticalVelocity)
            .Field("VerticalMovementBrakeForce", &Controller::VerticalMovementBrakeForce)
            .Field("SideMovementForce", &Controller::SideMovementForce)
            .Field("MaximumSideForce", &Controller::MaximumSideForce)
            .Field("TorqueForce", &Controller::TorqueForce);
    }

    FlyingController(float maxTiltAngle, float avaibleToFlyBladesRotateSpeed)
        : MaxTiltAngle(maxTiltAngle), AvaibleToFlyBladesRotateSpeed(avaibleToFlyBladesRotateSpeed) {}

    /// What one flight must not pass on to the next.
    struct FlightState {
        bool isGrounded = false;
        float verticalMovementInput = 0;
        float xAccelerationInput = 0;
        float zAccelerationInput = 0;
        float xTiltAngle = 0;
        float zTiltAngle = 0;
        float zForce = 0;
        float xForce = 0;
    };

    static float MoveToZero(float value, float fraction) { return engine::LerpUnclamped(value, 0, fraction); }

    /// Hands the body to the stick, once the boarding is over.
    void TakeOff();
    /// Lets the body fall and spin down as one that nobody flies.
    void LeaveToFall() const;
    void ReadInputs();
    void CheckGround();
    /// The tilts and side pushes grow with the stick up to their limits, and ease back on an axis that is let go.
    void Tilt();
    void Level() { flight.xTiltAngle = flight.zTiltAngle = flight.xForce = flight.zForce = 0; }

    /// The roll that a let-go stick eases back to, this step.
    virtual float LevelledRoll(float fraction) const = 0;
    /// Turns and pushes the body by this step's tilts and forces.
    virtual void TiltBody() = 0;

    FlightState flight;
};

}  // namespace game
