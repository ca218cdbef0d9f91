/*
 * Lists the throw factors for reflection, each under a string equal to its member's name, so the
 * two have to be kept in step.
 */
#include "game/actors/damage/force_multipliers.h"

#include "engine/reflect/description.h"

namespace game {

void ForceMultipliers::Describe(engine::Description<ForceMultipliers>& type) {
    type.Field("car", &ForceMultipliers::car)
        .Field("motorcycle", &ForceMultipliers::motorcycle)
        .Field("human", &ForceMultipliers::human)
        .Field("ragdoll", &ForceMultipliers::ragdoll)
        .Field("PDO", &ForceMultipliers::PDO)
        .Field("hevyVehicle", &ForceMultipliers::hevyVehicle);
}

}  // namespace game
