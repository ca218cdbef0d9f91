#pragma once

#include <string_view>
#include <vector>

#include "game/vehicles/cars/gearbox.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_sound.h"

namespace engine {
class PhysicsSurface;
class Wheel;
}  // namespace engine

namespace game {

class CarSpecific;

/// Drives a car in arcade fashion: a pull on the body, torque and brakes on the wheels, and a stabiliser against roll.
class CarController : public VehicleController {
public:
    Ref<Object> ScratchParticles;
    Ref<engine::PhysicsSurface> standartFrictionMaterial;

    void Init(game::DrivableVehicle& drivableVehicle) override;
    void DeInit(engine::Action callbackAfterDeInit) override;
    void FinishDeInit() override;
    void Animate(game::DrivableVehicle& drivableVehicle) override;
    void StopVehicle(bool inMoment) override;
    void Particles(const engine::Contact& contact) override;
    bool EnabledToExit() const override;

    int CurrentGear() const { return use_.Gearbox.CurrentGear(); }
    /// km/h.
    float CalcMaxSpeed(bool isReverse) const;
    /// The point sound that a blow makes.
    static constexpr std::string_view HitSoundName = "Hit";
    /// The noise and the sparks of a blow.
    static void OnHit(Vec3 point);

    static void Describe(Description<CarController>& type);

protected:
    void OnStep() override;
    void OnFrame() override;
    void Drowning() override;

    virtual void ProceedEnginePitchSound(float throttle);
    virtual void BrakeEffect();
    /// Whether every wheel is.
    bool OnGround() const;

    /// What one use holds, and none passes on to the next.
    struct Use {
        std::vector<Ref<engine::Wheel>> Wheels;
        std::vector<Ref<engine::Wheel>> SteerWheels;
        Ref<game::CarSpecific> CarSpecific;
        game::Gearbox Gearbox;
        float Speed = 0;  ///< km/h, negative in reverse
        bool IsBraking = false;
        VehicleSound Sound;
        float AverageSpeed = 0;    ///< km/h
        bool ReducePitch = false;  ///< the note has been let fall, and must glide back
    };

    Use use_;

private:
    void TakeSounds();
    void ProceedEngineSound(int id);
    void ApplyThrottle(float throttle);
    void SetWheelTorques(float motor, float brake);
    void DeferredDeInit();

    engine::Action deInitAction;
};

}  // namespace game
