/*
 * Registers the list of steering wheels under its field name for the type description.
 */
#include "game/vehicles/cars/steering_wheels.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(SteeringWheels);

void SteeringWheels::Describe(Description<SteeringWheels>& type) {
    type.Field("Wheels", &SteeringWheels::Wheels);
}

}  // namespace game
