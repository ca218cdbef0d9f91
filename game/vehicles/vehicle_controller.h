#pragma once

#include <string>

#include "game/camera_input/config/config_modes.h"
#include "game/camera_input/modes/mode_type.h"
#include "game/core/globals/vehicle_type.h"
#include "game/prelude.h"

namespace engine {
class Body;
class SoundSource;
}  // namespace engine

namespace game {

class DrivableVehicle;
class Player;
class VehicleSpecific;

/// Turns the player's controls into the motion of a vehicle. It is pooled, and sits on the body while it drives it.
class VehicleController : public Component {
public:
    Modes::Type CameraModeType = Modes::Type::ThirdPersonVehicle;
    std::string ConfigName = camera::config_modes::kDefault;
    game::VehicleType VehicleType = game::VehicleType::Car;
    Ref<engine::SoundSource> EngineAudioSource;
    Ref<engine::SoundSource> BrakeAudioSource;

    bool IsInitialized = false;
    Ref<game::VehicleSpecific> VehicleSpecific;

    virtual game::VehicleType GetVehicleType() const { return VehicleType; }
    virtual void Init(game::DrivableVehicle& drivableVehicle);
    /// Lets go of the vehicle, and calls back once a door has had time to close.
    virtual void DeInit(engine::Action callbackAfterDeInit);
    /// Cuts that wait short.
    virtual void FinishDeInit() {}
    /// Starts the model's get-in animation.
    virtual void Animate(game::DrivableVehicle& /*drivableVehicle*/) {}
    virtual void StopVehicle(bool /*inMoment*/) {}
    virtual void Particles(const engine::Contact& /*contact*/) {}
    virtual void EnableEngine() { engineEnabled = true; }
    virtual void DisableEngine();
    bool IsEngineEnabled() const { return engineEnabled; }
    virtual bool EnabledToExit() const { return true; }
    /// Throws the rider off.
    virtual void DropFrom() {}

    static void Describe(Description<VehicleController>& type);

protected:
    void OnStep() override;

    virtual void Drowning() { DisableEngine(); }
    virtual void SetCameraFollowTarget(game::DrivableVehicle& drivableVehicle);

    Ref<Player> player;
    Ref<engine::Body> MainRigidbody;
    Ref<game::DrivableVehicle> DrivableVehicle;
    Vec3 primordialCenterOfMass;
    bool engineEnabled = true;

private:
    void StartEngineSound();
};

}  // namespace game
