/*
 * Registers the settings of a radius that changes over time; currRadius is left out, since Restart
 * sets it from them.
 */
#include "game/weapons/buffs/growing_radius.h"

#include "engine/reflect/description.h"

namespace game {

void GrowingRadius::Describe(Description<GrowingRadius>& type) {
    type.Field("MinRadius", &GrowingRadius::MinRadius)
        .Field("MaxRadius", &GrowingRadius::MaxRadius)
        .Field("GrowPerSecond", &GrowingRadius::GrowPerSecond)
        .Field("StartFromMin", &GrowingRadius::StartFromMin);
}

}  // namespace game
