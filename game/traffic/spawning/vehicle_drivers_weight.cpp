/*
 * Chooses a driver template for a vehicle: one drawn from the vehicle's own distribution if it has
 * an entry, and the default in every other case.
 */
#include "game/traffic/spawning/vehicle_drivers_weight.h"

#include "engine/reflect/description.h"
#include "game/core/globals/game_manager.h"
#include "game/vehicles/ai/dummy_driver.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {

ENGINE_TYPE(VehicleDriversWeight);

void VehicleDriversWeight::VehicleDistribution::Describe(Description<VehicleDistribution>& type) {
    type.Field("Vehicle", &VehicleDistribution::Vehicle).Field("Distribution", &VehicleDistribution::Distribution);
}

void VehicleDriversWeight::Describe(Description<VehicleDriversWeight>& type) {
    type.Field("DefaultDriver", &VehicleDriversWeight::DefaultDriver)
        .Field("VehicleDistributions", &VehicleDriversWeight::VehicleDistributions);
}

Ref<DummyDriver> VehicleDriversWeight::GetVehicleDriver(const DrivableVehicle& vehicle) const {
    // Entries are matched by address, so the caller has to pass the very vehicle that the entry
    // refers to; a clone of it does not match.
    const auto entry = std::ranges::find_if(
        VehicleDistributions, [&](const VehicleDistribution& one) { return one.Vehicle.Get() == &vehicle; });
    const Ref<Object> prefab = entry == VehicleDistributions.end() ? nullptr : entry->Distribution.GetRandomPrefab();
    // Falls through to the default when there is no entry, when its distribution has no chances,
    // and when the drawn object holds no driver.
    if (const Ref<DummyDriver> driver = prefab ? prefab->Find<DummyDriver>() : nullptr) return driver;
    if (GameManager::ShowDebugs()) Log::Info("Driver for '{}' not find", vehicle.Host().Name());
    return DefaultDriver;
}

}  // namespace game
