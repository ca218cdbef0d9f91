/*
 * Two player actions switch accessory mounts off and on while the loadout stays as it is. Hiding
 * depends on the vehicle passed as subject and on the accessory's own settings; showing ignores
 * both and switches on the mounts of all its slots.
 */
#include "game/economy/outfit/accessory_actions.h"

#include "engine/reflect/description.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/outfit/skin_items.h"
#include "game/economy/outfit/stuff_helper.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace game {

ENGINE_TYPE(HideAccessorys);
ENGINE_TYPE(ShowAccessorys);

void HideAccessorys::Describe(Description<HideAccessorys>& type) {
    type.Field("slots", &HideAccessorys::slots);
}

void HideAccessorys::Act(Ref<Component> subject) {
    const auto vehicle = subject.As<DrivableVehicle>();
    // A subject that is no drivable vehicle, or is a motorbike, leaves the accessories as they
    // are.
    if (!vehicle || vehicle->GetVehicleType() == VehicleType::Motorbike) return;
    for (const SkinSlot slot : slots) {
        const auto accessory = StuffManager::ItemInSkinSlot(slot).As<GameItemAccessory>();
        // ExceptVehicles lists vehicles in which an accessory stays visible although
        // HideInVehicles is set.
        if (accessory && accessory->HideInVehicles &&
            !engine::Contains(accessory->ExceptVehicles, vehicle->VehicleSpecificPrefab->Name)) {
            context->GetStuffHelper()->GetPlaceholder(slot)->SetActive(false);
        }
    }
}

void ShowAccessorys::Describe(Description<ShowAccessorys>& type) {
    type.Field("slots", &ShowAccessorys::slots);
}

void ShowAccessorys::Act(Ref<Component>) {
    for (const SkinSlot slot : slots) context->GetStuffHelper()->GetPlaceholder(slot)->SetActive(true);
}

}  // namespace game
