/*
 * Describes the settings' fields for reflection and decides from the separation rules whether two
 * layers meet.
 */
#include "engine/physics/physics_settings.h"

#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(PhysicsSettings);

void PhysicsSettings::Separation::Describe(Description<Separation>& type) {
    type.Field("Layer", &Separation::Layer).Field("From", &Separation::From);
}

void PhysicsSettings::Describe(Description<PhysicsSettings>& type) {
    type.Field("Gravity", &PhysicsSettings::Gravity).Field("Separations", &PhysicsSettings::Separations);
}

// One matching rule is enough to part two layers. With Layer 3 and layer 5 in From, both (3, 5)
// and (5, 3) give false, while (3, 4) gives true.
bool PhysicsSettings::Meet(int first, int second) const {
    return std::ranges::none_of(Separations, [&](const Separation& rule) {
        return (rule.Layer == first && rule.From.Has(second)) || (rule.Layer == second && rule.From.Has(first));
    });
}

}  // namespace engine
