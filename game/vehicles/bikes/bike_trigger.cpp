/*
 * Unseats the rider when the volume around them runs into an obstacle. Init has to run after the
 * vehicle has been given its controller, because it keeps the controller found at that moment;
 * without one, contacts are ignored. A contact that passes the filters goes to the controller's
 * DropFrom.
 */
#include "game/vehicles/bikes/bike_trigger.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"

namespace game {

ENGINE_TYPE(BikeTrigger);

int BikeTrigger::collisionSensorLayerNumber = -1;

void BikeTrigger::Init() {
    const Ref<DrivableVehicle> vehicle = Host().FindInParents<DrivableVehicle>();
    controller = vehicle ? vehicle->controller : nullptr;
    // Looked up once and shared by all triggers; -1 means not looked up yet.
    if (collisionSensorLayerNumber < 0) collisionSensorLayerNumber = engine::Layers::Index("CollisionSensor");
}

void BikeTrigger::OnTriggerEnter(engine::Collider& other) {
    PlayerInteractionsManager& manager = *PlayerInteractionsManager::Instance();
    if (!controller || !controller->IsEnabled() || !manager.inVehicle) return;
    if (other.Host().Layer() == collisionSensorLayerNumber) return;
    if (other.Host().FindInParents<game::Player>()) return;
    // The bike's own colliders are no obstacle.
    if (other.Host().FindInParents<DrivableVehicle>() == Host().FindInParents<DrivableVehicle>()) return;
    controller->DropFrom();
}

}  // namespace game
