/*
 * Looks up the box and the owning vehicle on first request and keeps what it finds; a failed
 * search is repeated on the next call.
 */
#include "game/vehicles/vehicle_source.h"

#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {

ENGINE_TYPE(VehicleSource);

Ref<engine::BoxCollider> VehicleSource::SourceCollider() {
    if (!sourceCollider) sourceCollider = Host().Find<engine::BoxCollider>();
    return sourceCollider;
}

Ref<DrivableVehicle> VehicleSource::RootVehicle() {
    // An owner given through SetRootVehicle takes precedence over this search.
    if (!owner) owner = Host().FindInParents<DrivableVehicle>();
    return owner;
}

}  // namespace game
