#pragma once

#include "game/vehicles/flying_controller.h"

namespace game {

class DrivableHelicopter;

/// Flies a helicopter with forces: lift by the climb axis, tilt and push by the stick, and a turn to where the
/// camera looks. The rotor must spin up before it lifts.
class HelicopterController : public FlyingController {
public:
    static constexpr float EnterInAnimationLength = 5;  ///< seconds
    static constexpr float MaximumHelicopterY = 300;    ///< metres

    float MaxBladesRotateSpeed = 20;  ///< degrees a step

    HelicopterController() : FlyingController(/*maxTiltAngle=*/30, /*avaibleToFlyBladesRotateSpeed=*/10) {}

    game::VehicleType GetVehicleType() const override { return game::VehicleType::Copter; }
    void Init(game::DrivableVehicle& drivableVehicle) override;
    void DeInit(engine::Action callbackAfterDeInit) override;
    void FinishDeInit() override;
    void StopVehicle(bool inMoment) override;

    bool AvaibleToFly() const { return rotor.avaibleToFly; }
    /// The lift, as an acceleration along the body's up axis.
    float VerticalForce() const { return rotor.verticalForce; }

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
    /// What one flight must not pass on to the next, besides the tilts.
    struct RotorState {
        bool avaibleToFly = false;
        float verticalForce = 0;
    };

    float LevelledRoll(float fraction) const override;
    void TiltBody() override;

    void OpenCabine(bool getIn);
    void DeferredDeInit();
    void EvacuationTilt();
    void SpinUp();
    void Vertical();
    void Heading();

    RotorState rotor;
    Ref<DrivableHelicopter> currentHelicopter;
    Ref<Object> cameraTransform;
    engine::Action deInitAction;
};

}  // namespace game
