/*
 * Binds the fields of a place's description to the names under which designers set them; the
 * values are read through ILocationInfo.
 */
#include "game/world/locations/location_info.h"

#include "engine/reflect/description.h"
#include "game/core/channels/game_event.h"
#include "game/world/locations/map_of_interest_points.h"

namespace game {

ENGINE_TYPE(LocationInfo);

void LocationInfo::Describe(Description<LocationInfo>& type) {
    // Bound by name, so renaming a string here separates the field from data stored under the old
    // name.
    type.Field("locationSceneName", &LocationInfo::locationSceneName)
        .Field("OnLocationEnter", &LocationInfo::OnLocationEnter)
        .Field("OnLocationExit", &LocationInfo::OnLocationExit)
        .Field("linksToHugeAssets", &LocationInfo::linksToHugeAssets)
        .Field("map", &LocationInfo::map);
}

}  // namespace game
