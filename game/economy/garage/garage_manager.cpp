/*
 * Saves the id of the player's chosen vehicle in the profile and turns it back into a parked
 * vehicle. A new choice goes through the sensor, which spawns it, while a reset looks the saved id
 * up in ItemsManager and hands the prefab to the respawner. ItemsManager must therefore hold its
 * items before the first reset, which happens on start.
 */
#include "game/economy/garage/garage_manager.h"

#include "engine/reflect/description.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/vehicles/garage/garage_sensor.h"
#include "game/world/respawn/object_respawner.h"

namespace game {

ENGINE_TYPE(GarageManager);
// Runs during static initialisation, before any GarageManager exists, which is why ClearGarageInfo
// has to be static.
[[maybe_unused]] static const bool kProgressKept = BaseProfile::KeepsProgress(&GarageManager::ClearGarageInfo);

void GarageManager::Describe(Description<GarageManager>& type) {
    type.Field("MainRespawner", &GarageManager::MainRespawner)
        .Field("GarageSensor", &GarageManager::GarageSensor)
        .Method("ResetVehicle", &GarageManager::ResetVehicle);
}

void GarageManager::ResetVehicle(bool checkSpawnAvaible) {
    if (checkSpawnAvaible && !GarageSensor->CheckSpawnAvaible()) return;
    const int id = BaseProfile::ResolveValue(VehicleKey, 0);
    // With nothing saved the id is 0. If the item found is not a vehicle, the respawner keeps what
    // it has.
    if (const auto vehicle = ItemsManager::Instance()->GetItem(id).As<GameItemVehicle>()) {
        MainRespawner->SetNewObject(vehicle->VehiclePrefab, RespawnedObjectType::None, true);
    }
}

void GarageManager::SetVehicle(const GameItemVehicle& vehicle) {
    // Compares prefabs and not ids, so for two items that share a prefab the second neither
    // respawns anything nor replaces the saved id.
    if (MainRespawner->ObjectPrefab == vehicle.VehiclePrefab) return;
    BaseProfile::StoreValue(vehicle.ID, VehicleKey);
    GarageSensor->SpawnNewVehicle(vehicle.VehiclePrefab);
}

void GarageManager::ClearGarageInfo() {
    BaseProfile::ClearValue(VehicleKey);
}

}  // namespace game
