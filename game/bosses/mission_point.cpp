/*
 * Registers MissionPoint with the reflection system and lists its pose fields under their names.
 */
#include "game/bosses/mission_point.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(MissionPoint);

void MissionPoint::Describe(Description<MissionPoint>& type) {
    type.Field("position", &MissionPoint::position).Field("rotation", &MissionPoint::rotation);
}

}  // namespace game
