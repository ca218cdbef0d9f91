/*
 * Keeps a list of the vehicles inside the trigger and swaps them for a requested one when nothing
 * stands in the way. A request goes through SpawnNewVehicle, which either hands the prefab to the
 * respawner or remembers it in newVehicle and spawnRequest for SlowUpdate to try again. The
 * trigger callbacks supply what CheckSpawnAvaible decides on.
 */
#include "game/vehicles/garage/garage_sensor.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/core/pools/pool_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_source.h"
#include "game/world/respawn/object_respawner.h"

namespace game {
namespace {

bool HoldsPlayer(const Object& vehicle) {
    return PlayerInteractionsManager::Instance()->Player()->Host().IsUnder(vehicle);
}

}  // namespace

ENGINE_TYPE(GarageSensor);

void GarageSensor::Describe(Description<GarageSensor>& type) {
    type.Field("GarageRespawner", &GarageSensor::GarageRespawner);
}

void GarageSensor::OnEnable() {
    // OnDisable drops the retry but keeps newVehicle, so a request that was waiting is taken up
    // again here.
    if (newVehicle) SpawnNewVehicle(newVehicle);
}

void GarageSensor::OnTriggerEnter(engine::Collider& other) {
    if (const auto source = other.Host().Find<VehicleSource>()) engine::AddUnique(enteredVehicles, source);
}

void GarageSensor::OnTriggerStay(engine::Collider& other) {
    // A vehicle has several colliders, and is still inside when one of them has left.
    OnTriggerEnter(other);
    // Something that belongs to no vehicle is in the way, and it cannot be sent to the pool.
    if (!other.Host().FindInParents<DrivableVehicle>()) garageOccupied = true;
}

void GarageSensor::OnTriggerExit(engine::Collider& other) {
    std::erase(enteredVehicles, other.Host().Find<VehicleSource>());
}

void GarageSensor::SlowUpdate() {
    if (spawnRequest) SpawnNewVehicle(newVehicle);
    // Cleared after the try; whatever is still inside sets it again through OnTriggerStay before
    // the next one.
    garageOccupied = false;
}

bool GarageSensor::CheckSpawnAvaible() {
    if (const Ref<Object> own = GarageRespawner->GetControlledObject()) {
        // The respawner's present vehicle blocks the spawn while the player is in it or while it
        // is out of the garage.
        if (HoldsPlayer(*own) || !engine::Contains(enteredVehicles, own->FindInChildren<VehicleSource>())) return false;
    }
    if (garageOccupied) return false;
    std::erase_if(enteredVehicles, [](const Ref<VehicleSource>& source) {
        if (!source) return true;
        Object& vehicle = source->RootVehicle()->Host();
        // Only vehicles that the pool took back leave the list. One that holds the player stays,
        // and so keeps the garage taken.
        return !HoldsPlayer(vehicle) && PoolManager::Instance()->ReturnToPool(vehicle);
    });
    return enteredVehicles.empty();
}

void GarageSensor::SpawnNewVehicle(Ref<Object> newVehiclePrefab) {
    newVehicle = newVehiclePrefab;
    if (CheckSpawnAvaible()) {
        // The last argument is true for a first try and false for a retry, so spawnRequest may be
        // cleared only afterwards.
        GarageRespawner->SetNewObject(std::exchange(newVehicle, {}), RespawnedObjectType::None, !spawnRequest);
        spawnRequest = false;
    } else {
        GarageRespawner->ObjectPrefab = newVehiclePrefab;
        // No retry is asked for while the sensor is not live; OnEnable then finds newVehicle still
        // set.
        spawnRequest = IsLive();
    }
}

}  // namespace game
