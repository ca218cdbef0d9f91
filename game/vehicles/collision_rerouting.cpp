/*
 * Hands each new contact of this object on to the vehicle in Reciever, unchanged, as if the
 * vehicle itself had been touched.
 */
#include "game/vehicles/collision_rerouting.h"

#include "engine/reflect/description.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {

ENGINE_TYPE(CollisionRerouting);

void CollisionRerouting::Describe(Description<CollisionRerouting>& type) {
    type.Field("Reciever", &CollisionRerouting::Reciever);
}

void CollisionRerouting::OnContactEnter(const engine::Contact& contact) {
    Reciever->OnContactEnter(contact);
}

}  // namespace game
