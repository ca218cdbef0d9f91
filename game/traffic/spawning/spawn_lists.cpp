/*
 * Exposes the vehicle lists to reflection, and picks the police list that belongs to a number of
 * stars.
 */
#include "game/traffic/spawning/spawn_lists.h"

#include "engine/reflect/description.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {

ENGINE_TYPE(CarList);
ENGINE_TYPE(SpawnVehicleList);

void SpawnVehicleList::Describe(Description<SpawnVehicleList>& type) {
    type.Field("m_AutoPilotPrefab", &SpawnVehicleList::m_AutoPilotPrefab)
        .Field("m_VehicleList", &SpawnVehicleList::m_VehicleList);
}

void CopsSpawnLists::Describe(Description<CopsSpawnLists>& type) {
    type.Field("m_Details", &CopsSpawnLists::m_Details);
}

Ref<SpawnVehicleList> CopsSpawnLists::GetListByStar(int starCount) const {
    // With three lists, 0 stars gives the first, 2 the second and 5 the third. At least one list
    // is needed.
    return engine::At(m_Details, std::min(std::max(starCount, 1), engine::Count(m_Details)) - 1);
}

}  // namespace game
