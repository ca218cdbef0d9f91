/*
 * Turns a touch of the club's door into a request to the locations manager, passing itself as the
 * exterior to come back to and locationInfo as the place to load.
 */
#include "game/world/locations/club_exterior.h"

#include "engine/reflect/description.h"
#include "game/world/locations/location_info.h"
#include "game/world/locations/locations_manager.h"
#include "game/world/triggers/trigger_point.h"

namespace game {

ENGINE_TYPE(ClubExterior);

void ClubExterior::Describe(Description<ClubExterior>& type) {
    type.Field("triggerPoint", &ClubExterior::triggerPoint)
        .Field("exitPoint", &ClubExterior::exitPoint)
        .Field("locationInfo", &ClubExterior::locationInfo);
}

void ClubExterior::OnStart() {
    triggerPoint->m_OnCharacterEnter.Add(this, &ClubExterior::OnPlayerEnter);
}

void ClubExterior::OnPlayerEnter() {
    // No state is checked here: the manager itself refuses the request while the hero is inside or
    // a passage is running.
    LocationsManager::Instance()->PlayerTryEnterLocation(Ref<ILocationExterior>(this),
                                                         Ref<ILocationInfo>(locationInfo));
}

}  // namespace game
