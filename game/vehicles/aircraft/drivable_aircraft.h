#pragma once

#include "game/vehicles/drivable_vehicle.h"

namespace engine {
class SoundSource;
class Wheel;
}  // namespace engine

namespace game {

/// The body of a propeller plane: its propeller turns and its engine sounds by the power that the pilot sets.
class DrivableAircraft : public DrivableVehicle {
public:
    static constexpr std::string_view WaterLayerName = "Water";

    Ref<engine::SoundSource> EngineSound;
    Ref<Object> CameraPos;          ///< where the camera sits while it flies
    Ref<engine::Wheel> steerWheel;  ///< the nose wheel
    Ref<Object> propeller;
    float maxPropellerSpeed = 10;        ///< degrees a step at full power
    float propellerTimeToFullSpeed = 3;  ///< seconds
    Ref<game::VehicleSpecific> vehicleSpecific;
    bool whileDoorOpenLock = false;

    VehicleType GetVehicleType() const override { return VehicleType::Aircraft; }
    /// Whether the nose wheel touches the ground.
    bool IsGrounded() const override;
    void SetEnginePower(float value);
    float EnginePower() const { return enginePower; }
    /// Leaves it gliding.
    void PilotLoss();
    bool AddObstacle() override;
    void RemoveObstacle() override;

    static void Describe(Description<DrivableAircraft>& type);

protected:
    void OnCreate() override;
    void OnStep() override;

private:
    bool PlayerIsTransformer() const;

    float propellerSpeed = 0;
    float enginePower = 0;
    static int waterLayerNumber;
};

}  // namespace game
