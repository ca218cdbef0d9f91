// The designers' lists of which vehicles come onto the streets.
#pragma once

#include <vector>

#include "game/core/bases/base_list_scriptable.h"

namespace game {

class DrivableVehicle;

/// Vehicle templates.
class CarList : public BaseListScriptable<Ref<DrivableVehicle>> {
public:
    Ref<DrivableVehicle> GetRandomVehicle() const { return Random().Pick(m_Details); }
};

/// Vehicles, and what drives them.
class SpawnVehicleList : public Asset {
public:
    Ref<Object> m_AutoPilotPrefab;  ///< a template with a TrafficDriver or an Autopilot
    Ref<CarList> m_VehicleList;

    static void Describe(Description<SpawnVehicleList>& type);
};

/// The police vehicles for each wanted star.
struct CopsSpawnLists {
    std::vector<Ref<SpawnVehicleList>> m_Details;

    /// The last list also serves every higher count.
    Ref<SpawnVehicleList> GetListByStar(int starCount) const;

    static void Describe(Description<CopsSpawnLists>& type);
};

}  // namespace game
