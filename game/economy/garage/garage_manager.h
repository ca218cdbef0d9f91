#pragma once

#include "game/core/bases/found_instance.h"
#include "game/prelude.h"

namespace game {

class ControlableObjectRespawner;
class GameItemVehicle;
class GarageSensor;

/// Keeps the vehicle that the player has chosen parked at home.
class GarageManager : public Component, public FoundInstance<GarageManager> {
public:
    static constexpr std::string_view VehicleKey = "MainVehicle";

    Ref<ControlableObjectRespawner> MainRespawner;
    Ref<game::GarageSensor> GarageSensor;

    /// Puts a fresh copy of the saved vehicle into the garage.
    void ResetVehicle(bool checkSpawnAvaible = true);
    void SetVehicle(const GameItemVehicle& vehicle);
    static void ClearGarageInfo();

    static void Describe(Description<GarageManager>& type);

private:
    void OnStart() override { ResetVehicle(false); }
};

}  // namespace game
