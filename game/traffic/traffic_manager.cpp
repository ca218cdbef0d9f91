/*
 * Sets up the street traffic, adds to it bit by bit and clears it away. After a delay,
 * AwakeDeferred sorts the points of both maps by sector, and only then do the steps start to run
 * SlowUpdate. While a count is below its limit, SlowUpdate has SpawnTraffic look for one place,
 * for a car and for a pedestrian in turn. SpawnTraffic offers points beyond the viewer's range to
 * a spawn method until one reports success, and the count grows by what it reports. FindFreeLane
 * finds an unoccupied lane at such a point.
 */
#include "game/traffic/traffic_manager.h"

#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "game/core/globals/faction.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/status/base_status_npc.h"
#include "game/services/quality/quality_manager.h"
#include "game/traffic/gps/gps_manager.h"
#include "game/traffic/roads/node.h"
#include "game/traffic/spawning/civilian_weight_object.h"
#include "game/traffic/spawning/fast_spawn_area.h"
#include "game/traffic/spawning/vehicle_drivers_weight.h"
#include "game/vehicles/ai/autopilot.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/world/sectors/sector_manager.h"

namespace game {

ENGINE_TYPE(TrafficManager);

void TrafficManager::Describe(Description<TrafficManager>& type) {
    type.Field("timeInVoke", &TrafficManager::timeInVoke)
        .Field("CollisionDetectionLayes", &TrafficManager::CollisionDetectionLayes)
        .Field("RoadLineSize", &TrafficManager::RoadLineSize)
        .Field("OffsetFromCrossRoadPoint", &TrafficManager::OffsetFromCrossRoadPoint)
        .Field("SideWalkLineSize", &TrafficManager::SideWalkLineSize)
        .Field("m_RoadMapCars", &TrafficManager::m_RoadMapCars)
        .Field("m_RoadMapPedestrian", &TrafficManager::m_RoadMapPedestrian)
        .Field("m_CitizenSpawnVehicles", &TrafficManager::m_CitizenSpawnVehicles)
        .Field("m_CopsSpawnList", &TrafficManager::m_CopsSpawnList)
        .Field("VehicleDriversWeight", &TrafficManager::VehicleDriversWeight)
        .Field("CiviliansWeightPoints", &TrafficManager::CiviliansWeightPoints)
        .Field("MaxCountVehicles", &TrafficManager::MaxCountVehicles)
        .Field("MaxCountPedestrians", &TrafficManager::MaxCountPedestrians)
        .Field("CopsSpawnCooldown", &TrafficManager::CopsSpawnCooldown)
        .Field("CopsPerStar", &TrafficManager::CopsPerStar)
        .Field("TransformerAutopilotPrefab", &TrafficManager::TransformerAutopilotPrefab)
        .Field("TransformerVehiclesPrefab", &TrafficManager::TransformerVehiclesPrefab)
        .Field("TransformerSpawnCooldown", &TrafficManager::TransformerSpawnCooldown)
        .Field("TransformersMaxCountOnHighLevel", &TrafficManager::TransformersMaxCountOnHighLevel)
        .Field("DebugShowLines", &TrafficManager::DebugShowLines)
        .Method("ChangeTrafficDensity", &TrafficManager::ChangeTrafficDensity)
        .Method("EnableTrafficSpawn", &TrafficManager::EnableTrafficSpawn)
        .Method("ProblemFixer", &TrafficManager::ProblemFixer);
}

void TrafficManager::OnCreate() {
    // Only the instance that registers listens to the quality limits; the deferred set-up below is
    // scheduled in either case.
    if (RegisterIfFirst()) {
        QualityManager::VehicleLimitApplied().Add(this, [this](int most) { MaxCountVehicles = most; });
        QualityManager::PedestrianLimitApplied().Add(this, [this](int most) { MaxCountPedestrians = most; });
    }
    CallAfter(static_cast<float>(timeInVoke), &TrafficManager::AwakeDeferred);
}

void TrafficManager::AwakeDeferred() {
    RegisterIfFirst();
    if (m_RoadMapCars) {
        AddPoints(sectorToRoadPoints, *m_RoadMapCars);
        // Has to follow AddPoints, since the GPS is given the sector table that was just filled.
        if (GPSManager::instance) GPSManager::instance->Init(sectorToRoadPoints, *m_RoadMapCars);
    } else {
        // Set-up goes on without the map. Its sector table stays empty, so SpawnTraffic finds no
        // points for cars.
        Log::Error("Missing SerializedMapForVehicle");
    }
    if (m_RoadMapPedestrian) {
        AddPoints(sectorToSidewalkPoints, *m_RoadMapPedestrian);
    } else {
        Log::Error("Missing SerializedMapForPedestrian");
    }
    if (CiviliansWeightPoints) civilianWeightObjects = CiviliansWeightPoints->FindAllInChildren<CivilianWeightObject>();
    InitDistribution();
    // Must be saved before the first SlowUpdate, because UpdateTransformerSpawnRate overwrites
    // TransformerSpawnCooldown and restores it from here once the player is outside the fast-spawn
    // areas.
    deffTransformerSpawnTime = TransformerSpawnCooldown;
    // Rounds down to whole waves of 3: a limit of 5 becomes 3, and a limit of 2 becomes 0.
    TransformersMaxCountOnHighLevel = WholeWaves(TransformersMaxCountOnHighLevel);
    // Comes last, as it is what lets OnStep run SlowUpdate on the tables filled above.
    awaked = true;
}

void TrafficManager::AddPoints(SectorPoints& sectorToPoint, const RoadMap& map) {
    for (const RoadMapPoint& point : map) {
        // Keeps the address of the map's own point, so the map must stay alive and must not move
        // its points while the table is in use.
        sectorToPoint[SectorManager::Instance()->GetSector(point.Point)].push_back(&point);
    }
}

void TrafficManager::OnStep() {
    if (awaked) slowUpdateProc.ProceedOnFixedUpdate();
    // The drawing does not wait for the set-up; it needs only the maps.
    if (!DebugShowLines) return;
    for (const Ref<RoadMap>& map : {m_RoadMapCars, m_RoadMapPedestrian}) {
        if (map) DrawLanes(*map);
    }
}

void TrafficManager::SlowUpdate() {
    // FreePedestrianSlot subtracts without a check. A count left at -2 would let two pedestrians
    // too many onto the street.
    currentPedestrianCount = std::max(currentPedestrianCount, 0);
    if (!trafficSpawnEnabled) return;
    // A limit that falls below the present count removes nobody here; it only stops new arrivals
    // until enough have gone.
    if (currentVehicleCount < MaxCountVehicles) {
        currentVehicleCount += SpawnTraffic(1, sectorToRoadPoints, &TrafficManager::SpawnVehicleAtPoint);
    }
    if (currentPedestrianCount < MaxCountPedestrians) {
        currentPedestrianCount += SpawnTraffic(1, sectorToSidewalkPoints, &TrafficManager::SpawnPedestrtianAtPoint);
    }
    UpdateTransformerSpawnRate();
}

void TrafficManager::UpdateTransformerSpawnRate() {
    TransformerSpawnCooldown = FastSpawnArea::PlayerInArea() ? FastSpawnArea::dt : deffTransformerSpawnTime;
}

int TrafficManager::SpawnTraffic(int countToSpawn, const SectorPoints& sectorToPoints, SpawnAtPoint spawnAtPoint) {
    const Ref<SectorManager> sectors = SectorManager::Instance();
    currentActiveSectors.clear();
    sectors->GetAllActiveSectorsNonAlloc(currentActiveSectors);
    const Vec3 viewer = sectors->DynamicWorldCenter();
    const float inSight = sectors->DynamicSectorSize();

    int spawned = 0;
    // Starts at a random sector and goes once round: with 4 sectors and a start of 3, the order is
    // 3, 0, 1, 2. Always starting at the first would crowd the traffic there.
    const int firstSector = Random().Range(0, engine::Count(currentActiveSectors));
    for (size_t i = 0; i < currentActiveSectors.size() && spawned < countToSpawn; ++i) {
        const auto bucket =
            sectorToPoints.find(engine::At(currentActiveSectors, (firstSector + i) % currentActiveSectors.size()));
        // An active sector may have no points of this kind, and so no bucket.
        if (bucket == sectorToPoints.end()) continue;
        const std::vector<const RoadMapPoint*>& points = bucket->second;
        const int firstPoint = Random().Range(0, engine::Count(points));
        for (size_t j = 0; j < points.size() && spawned < countToSpawn; ++j) {
            const RoadMapPoint& point = *engine::At(points, (firstPoint + j) % points.size());
            // Nearer points are skipped, so that nothing appears in front of the viewer. A spawn
            // that fails adds 0, and the search moves on to the next point.
            if (Distance(point.Point, viewer) > inSight) spawned += (this->*spawnAtPoint)(point);
        }
    }
    return spawned;
}

// Picks one random neighbour to head for and tries the lanes towards it. An empty result therefore
// says nothing about the lanes towards the point's other neighbours. The laneRule lets cars and
// pedestrians share the search, each with their own lane geometry.
std::optional<TrafficManager::Spot> TrafficManager::FindFreeLane(const RoadMap& map, const RoadMapPoint& point,
                                                                 LaneRule laneRule, float clearance) const {
    const RoadMapPoint& to = BestDestinationPoint(map, point);
    const int first = Random().Range(0, point.LineCount);
    for (int i = 0; i < point.LineCount; ++i) {
        const int line = (first + i) % point.LineCount + 1;
        const Lane lane = (this->*laneRule)(map, point, to, line);
        // Only the start of the lane has to be clear, within `clearance` of it; the rest may be
        // occupied.
        if (engine::Physics::OverlapSphere(lane.Start, clearance, CollisionDetectionLayes).empty()) {
            return Spot{&point, &to, line, lane};
        }
    }
    return std::nullopt;
}

void TrafficManager::ChangeTrafficDensity(float value) {
    // Both limits get the same number, and it holds only until the quality settings next apply
    // theirs.
    MaxCountVehicles = MaxCountPedestrians = engine::ToInt(value);
}

void TrafficManager::TrafficVehicleOutOfRange(DrivableVehicle& vehicle) {
    PoolManager::Instance()->ReturnToPool(vehicle);
}

// These walk copies, since whatever goes back to its pool leaves the lists.

void TrafficManager::ClearTraffic() {
    // Copied before the cars are destroyed, so that whatever this does to the list does not change
    // which NPCs are returned below.
    const std::vector<Ref<BaseNPC>> npcs = spawnedNpcs;
    for (const Ref<DrivableVehicle>& vehicle : std::vector(spawnedVehicle)) {
        if (vehicle) vehicle->DestroyVehicle();
    }
    for (const Ref<BaseNPC>& npc : npcs) {
        if (npc) PoolManager::Instance()->ReturnToPool(npc);
    }
}

void TrafficManager::CalmDownCops() {
    for (const Ref<BaseNPC>& npc : std::vector(spawnedNpcs)) {
        // Officers stay on the street and in the list; only their controller changes.
        if (npc && npc->StatusNpc->Faction == Faction::Police) npc->ChangeController(npc->QuietControllerType);
    }
    for (const Ref<DrivableVehicle>& vehicle : std::vector(spawnedVehicle)) {
        // The Autopilot marks a car that chases, whoever sits in it. Cars without one drive on.
        if (vehicle && vehicle->Host().FindInChildren<Autopilot>()) PoolManager::Instance()->ReturnToPool(vehicle);
    }
}

void TrafficManager::ProblemFixer() {
    for (const Ref<Node>& node : Host().FindAllInChildren<Node>()) {
        // Appends to NodeLinks and leaves Links as it was, so it is meant for one run: a node with
        // 2 links would hold 4 NodeLinks after a second.
        for (const Ref<Node>& link : node->Links) node->NodeLinks.push_back({link});
    }
}

}  // namespace game
