#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "game/vehicles/vehicle_controller.h"

namespace engine {
class Renderer;
class SoundClip;
class Wheel;
}  // namespace engine

namespace game {

/// Drives a tank by skid steering: the two tracks turn at their own torques, and the wheels and tracks follow the
/// ground for show.
class TankController : public VehicleController {
public:
    static constexpr float MaxAngularVelocity = 5;    ///< radians a second
    static constexpr float ToShowSpeedMultipler = 3;  ///< the displayed speed for each m/s

    float TrackOffset = 0.1f;  ///< metres that the track bones ride above where a wheel meets the ground
    float TrackScrollSpeedMultipler = 1;
    /// The share of EngineTorque that the engine has at a displayed speed.
    engine::Curve EngineTorqueCurve = engine::Curve::Constant(1);
    float EngineTorque = 250;  ///< N·m a wheel
    float BrakeTorque = 250;   ///< N·m a wheel
    float MinEngineRPM = 1000;
    float MaxEngineRPM = 5000;
    float MaxSpeed = 80;    ///< displayed
    float SteerTorque = 3;  ///< radians a second², about the upward axis
    Ref<engine::SoundSource> EngineRunningAudioSource;
    Ref<engine::SoundClip> EngineRunningAudioClip;
    Ref<Object> WheelSlipPrefab;

    game::VehicleType GetVehicleType() const override { return game::VehicleType::Tank; }
    void Init(game::DrivableVehicle& drivableVehicle) override;
    void DeInit(engine::Action callbackAfterDeInit) override;
    void DisableEngine() override;

    /// Displayed: three times m/s.
    float Speed() const { return state.speed; }
    float MotorInput() const { return state.motorInput; }
    float SteerInput() const { return state.steerInput; }

    static void Describe(Description<TankController>& type);

protected:
    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;
    void Drowning() override;

private:
    struct Side {
        std::vector<Ref<Object>> Wheels;
        std::vector<Ref<engine::Wheel>> Colliders;
        std::vector<Ref<Object>> Gears;
        std::vector<Ref<Object>> Bones;
        Ref<engine::Renderer> Track;
        std::vector<float> Spin;  ///< degrees that each wheel has turned
        float Sign = 1;           ///< of steering on this side's torque
    };
    /// What one drive must not pass on to the next.
    struct DriveState {
        bool reversing = false;
        float speed = 0;
        float acceleration = 0;
        float lastVelocity = 0;
        float engineRPM = 0;
        float motorInput = 0;
        float steerInput = 0;
    };

    void OnGameSoundChanged(float value);
    void AnimateGears(const Side& side) const;
    void Engine();
    void Brakes();
    void ReadInputs();
    void EngineSound();
    void AlignWheels(Side& side) const;
    void SetBrakes(float torque);
    float MiddleSpin(const Side& side) const;

    DriveState state;
    Side left;
    Side right;
    std::vector<Ref<Object>> wheelSlips;  ///< taken at each entry, returned at each exit
    float currentVolume = 1;
};

}  // namespace game
