/*
 * Exposes the neighbourhood's distribution to reflection, so that its chances can be set as data.
 */
#include "game/traffic/spawning/civilian_weight_object.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(CivilianWeightObject);

void CivilianWeightObject::Describe(Description<CivilianWeightObject>& type) {
    type.Field("Distribution", &CivilianWeightObject::Distribution);
}

}  // namespace game
