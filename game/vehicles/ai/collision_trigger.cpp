/*
 * Passes the contacts of a sensor box on to the autopilot above it in the scene, which is looked
 * up until found and then kept.
 */
#include "game/vehicles/ai/collision_trigger.h"

#include "engine/reflect/description.h"
#include "game/vehicles/ai/autopilot.h"

namespace game {

ENGINE_TYPE(CollisionTrigger);

void CollisionTrigger::Describe(Description<CollisionTrigger>& type) {
    type.Field("SensorType", &CollisionTrigger::SensorType);
}

void CollisionTrigger::OnTriggerStay(engine::Collider& other) {
    if (!autopilot) autopilot = Host().FindInParents<Autopilot>();
    if (autopilot) autopilot->OnSensorStay(other, SensorType);
}

}  // namespace game
