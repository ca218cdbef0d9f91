/*
 * Feeds a SmartHumanoidController from trigger volumes. NPCSensor adds targets as colliders enter
 * and removes them as they leave, looking up the hierarchy because the collider may sit on a child
 * of the entity. SmartHumanoidCollisionTrigger reports which side is blocked.
 */
#include "game/npc/combat/combat_sensors.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/status/driver_status.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace game {

ENGINE_TYPE(NPCSensor);
ENGINE_TYPE(SmartHumanoidCollisionTrigger);

void NPCSensor::Describe(Description<NPCSensor>& type) {
    type.Field("SmartNpcController", &NPCSensor::SmartNpcController);
}

void NPCSensor::OnTriggerEnter(engine::Collider& other) {
    if (!SmartNpcController) return;
    SmartHumanoidController& fighter = *SmartNpcController;
    fighter.AddTarget(other.Host().FindInParents<HitEntity>());

    const Ref<DrivableVehicle> vehicle = other.Host().FindInParents<DrivableVehicle>();
    if (!vehicle) return;
    // An exposed driver is offered in person, while a protected one is represented by the
    // vehicle's status. An empty vehicle is offered only to a fighter with VehiclesAsTargets.
    if (vehicle->CurrentDriver && vehicle->DriverIsVulnerable()) {
        fighter.AddTarget(vehicle->CurrentDriver, true);
    } else if (vehicle->CurrentDriver) {
        fighter.AddTarget(vehicle->GetVehicleStatus());
    }
    if (fighter.VehiclesAsTargets) fighter.AddTarget(vehicle->GetVehicleStatus(), true);
}

void NPCSensor::OnTriggerExit(engine::Collider& other) {
    if (SmartNpcController) SmartNpcController->RemoveTarget(other.Host().FindInParents<HitEntity>(), true);
}

void SmartHumanoidCollisionTrigger::Describe(Description<SmartHumanoidCollisionTrigger>& type) {
    type.Field("SensorType", &SmartHumanoidCollisionTrigger::SensorType)
        .Field("HumanoidController", &SmartHumanoidCollisionTrigger::HumanoidController);
}

void SmartHumanoidCollisionTrigger::OnTriggerStay(engine::Collider&) {
    // Runs for as long as something overlaps the trigger, so the report is renewed and not just
    // made once on entry.
    HumanoidController->UpdateSensorInfo(SensorType);
}

}  // namespace game
