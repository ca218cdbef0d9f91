#pragma once

#include "game/vehicles/flying_controller.h"

namespace game {

class AircraftSpecific;
class DrivableAircraft;

/// Flies a plane the simple way: a push along the nose at the slider's speed, and turns straight from the stick.
class OldAircraftController : public FlyingController {
public:
    static constexpr float EnterInAnimationLength = 0;
    static constexpr float MaximumAricraftY = 400;  ///< metres

    float Speed = 50;
    bool canFly = true;
    float AngleRessurectSpeed = 10;
    Ref<Object> cameraTartget;

    OldAircraftController() : FlyingController(/*maxTiltAngle=*/100, /*avaibleToFlyBladesRotateSpeed=*/0) {}

    game::VehicleType GetVehicleType() const override { return game::VehicleType::Aircraft; }
    void Init(game::DrivableVehicle& drivableVehicle) override;
    void Animate(game::DrivableVehicle& drivableVehicle) override;
    void DeInit(engine::Action callbackAfterDeInit) override;
    void StopVehicle(bool /*inMoment*/) override { IsInitialized = false; }

    float MaxSpeed() const { return throttleState.maxSpeed; }

    static void Describe(Description<OldAircraftController>& type);

protected:
    void OnStep() override;

private:
    /// What one flight must not pass on to the next, besides the tilts.
    struct ThrottleState {
        float speedValue = 0;
        float maxSpeed = 0;
        float sliderMaximum = 1;  ///< as it was found at Init, and is left again
    };

    float LevelledRoll(float fraction) const override;
    void TiltBody() override;

    ThrottleState throttleState;
    Ref<DrivableAircraft> currentAircraft;
    Ref<Object> cameraTransform;
    Ref<Object> cameraParent;  ///< where the camera hangs when nobody flies
    Ref<AircraftSpecific> aircraftSpecific;
};

}  // namespace game
