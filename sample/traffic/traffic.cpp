/*
 * Assembles the traffic manager from the road maps, the vehicles to spawn, the people who sit in
 * them and the people who walk. SpawnList pairs vehicle templates with an autopilot, AddDrivers
 * says who may sit in which vehicle, and AddNeighbourhoods places markers that each carry a mix of
 * pedestrians. AddTraffic hangs it all on one object and adds the robot cars last.
 */
#include "sample/traffic/traffic.h"

#include "game/traffic/spawning/civilian_weight_object.h"
#include "game/traffic/spawning/vehicle_drivers_weight.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/ai/dummy_driver.h"
#include "game/vehicles/drivable_vehicle.h"
#include "sample/city/places.h"
#include "sample/kit/layers.h"
#include "sample/people/factions.h"
#include "sample/traffic/drivers.h"
#include "sample/traffic/road_maps.h"
#include "sample/traffic/robot_traffic.h"
#include "sample/vehicles/cars.h"
#include "sample/vehicles/tank.h"

namespace sample {
namespace {

/// Adds everybody who has a role, with equal shares of that many percent.
void AddPeople(PrefabDistribution& mix, Object& (*templateOf)(NpcRole, int), NpcRole role, float percent) {
    // The shares of a role add up to its percent: 100 over four looks gives 25 each. A role
    // without looks adds nothing, and the division is never reached.
    const int count = Count(LooksOf(role));
    for (int look = 0; look < count; ++look) {
        mix.Chances.push_back({templateOf(role, look), percent / static_cast<float>(count)});
    }
}

// The name keys two shared assets, the list itself and its cars under the name with "Cars" added,
// so two lists with different contents need different names.
SpawnVehicleList& SpawnList(const std::string& name, std::span<const CarModel> models, Object& driver,
                            std::initializer_list<Object*> others = {}) {
    return SharedAsset<SpawnVehicleList>("Traffic/" + name, [&](SpawnVehicleList& list) {
        list.m_AutoPilotPrefab = driver;
        list.m_VehicleList = SharedAsset<CarList>("Traffic/" + name + "Cars", [&](CarList& cars) {
            for (const CarModel model : models) cars.Add(CarTemplate(model).Get<DrivableVehicle>());
            for (Object* other : others) cars.Add(other->Get<DrivableVehicle>());
        });
    });
}

/// A list for each wanted star. The police cars answer every level; at the top the army sends its tank too.
std::vector<Ref<SpawnVehicleList>> CopsLists() {
    // All these entries refer to one and the same police list, so a change to it shows at each of
    // those levels. With five stars there would be four of them, and the army's list as the fifth.
    std::vector<Ref<SpawnVehicleList>> lists(kWantedStars - 1,
                                             SpawnList("Police", std::array{CarModel::Police}, AutopilotTemplate()));
    // The tank crew's autopilot serves the whole list, so it has to cope with the police cars here
    // as well as with the tank.
    lists.emplace_back(
        SpawnList("Army", std::array{CarModel::Police}, TankCrewAutopilotTemplate(), {&ArmyTankTemplate()}));
    return lists;
}

VehicleDriversWeight& AddDrivers(Object& object) {
    auto& drivers = object.Add<VehicleDriversWeight>();
    drivers.DefaultDriver = SeatedDriverTemplate(NpcRole::Civilian, 0).Get<DummyDriver>();
    // Ties a vehicle to its possible drivers. The key is the very template that the spawn lists
    // use, so a vehicle added to those lists needs a seat here too if its driver is to come from a
    // mix of looks. The new entry is filled in place before the next push can move it.
    const auto seat = [&](Object& vehicle, NpcRole role) {
        drivers.VehicleDistributions.push_back({vehicle.Get<DrivableVehicle>()});
        AddPeople(drivers.VehicleDistributions.back().Distribution, SeatedDriverTemplate, role, 100);
    };
    for (const CarModel model : CivilianCars()) seat(CarTemplate(model), NpcRole::Civilian);
    seat(CarTemplate(CarModel::Police), NpcRole::Officer);
    seat(ArmyTankTemplate(), NpcRole::Officer);
    return drivers;
}

Object& AddNeighbourhoods(Object& parent) {
    Object& markers = parent.CreateChild("Neighbourhoods");
    // The minority's percent is taken off the civilians, so that each mix adds up to 100: Midtown
    // gets 92 percent civilians and 8 percent officers. A percent above 100 would make the
    // civilians' shares negative.
    const auto mark = [&](const char* name, Vec3 position, NpcRole minority, float percent) {
        PrefabDistribution& mix = markers.CreateChild(name, position).Add<CivilianWeightObject>().Distribution;
        AddPeople(mix, NpcTemplate, NpcRole::Civilian, 100 - percent);
        AddPeople(mix, NpcTemplate, minority, percent);
    };
    mark("Harbour", places::kStart.Position, NpcRole::Officer, 4);
    mark("Midtown", street_plan::BlockCentre(4, 4), NpcRole::Officer, 8);
    mark("Westside", street_plan::BlockCentre(0, 3), NpcRole::Officer, 3);
    mark("Northeast", street_plan::BlockCentre(7, 7), NpcRole::Gangster, 15);
    return markers;
}

}  // namespace

void AddTraffic(Object& parent) {
    Object& object = parent.CreateChild("TrafficManager");
    auto& traffic = object.Add<TrafficManager>();
    traffic.m_RoadMapCars = CarRoadMap();
    traffic.m_RoadMapPedestrian = PavementMap();
    traffic.RoadLineSize = street_plan::kLaneWidth;
    traffic.SideWalkLineSize = 0.9f;
    traffic.CollisionDetectionLayes = LayerMask::Of({layers::kBigDynamic, layers::kCharacter});

    // The citizens' list uses the same CivilianCars that AddDrivers seats with civilians, so a
    // model added there gets both its place in traffic and its drivers.
    traffic.m_CitizenSpawnVehicles = SpawnList("Citizens", CivilianCars(), TrafficDriverTemplate());
    traffic.m_CopsSpawnList.m_Details = CopsLists();
    traffic.VehicleDriversWeight = AddDrivers(object);
    traffic.CiviliansWeightPoints = AddNeighbourhoods(object);
    AddRobotTraffic(traffic);
}

}  // namespace sample
