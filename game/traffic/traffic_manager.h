#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/core/bases/scene_instance.h"
#include "game/core/ticking/slow_update_proc.h"
#include "game/traffic/spawning/prefab_distribution.h"
#include "game/traffic/spawning/spawn_lists.h"
#include "game/world/roads/road_map.h"

namespace game {

class Autopilot;
class BaseNPC;
class BaseStatusNPC;
class CivilianWeightObject;
class DrivableVehicle;
class TrafficDriver;
class VehicleDriversWeight;

/// Keeps the streets around the viewer filled with cars, police and pedestrians, and knows where the lanes run.
class TrafficManager : public Component, public SceneInstance<TrafficManager> {
public:
    /// The longest segment of a baked map, in metres.
    static constexpr float NodesMaxDistance = 50;

    int timeInVoke = 0;  ///< seconds before it sets itself up
    /// What makes a spawn spot occupied.
    LayerMask CollisionDetectionLayes;
    float RoadLineSize = 3;              ///< metres: a lane's width, and how far short of a junction it stops
    float OffsetFromCrossRoadPoint = 0;  ///< metres that a lane stops shorter still
    float SideWalkLineSize = 0.3f;       ///< metres
    Ref<RoadMap> m_RoadMapCars;
    Ref<RoadMap> m_RoadMapPedestrian;

    Ref<Object> TransformerAutopilotPrefab;  ///< with a TransformerAutopilot: the driver of the robots' cars
    std::vector<Ref<DrivableVehicle>> TransformerVehiclesPrefab;
    Ref<SpawnVehicleList> m_CitizenSpawnVehicles;
    CopsSpawnLists m_CopsSpawnList;
    Ref<game::VehicleDriversWeight> VehicleDriversWeight;
    Ref<Object> CiviliansWeightPoints;  ///< the parent of the pedestrian-mix markers
    int MaxCountVehicles = 0;
    int MaxCountPedestrians = 0;
    float CopsSpawnCooldown = 1;  ///< seconds
    int CopsPerStar = 1;
    /// Seconds of pause after a wave of robot cars. Below 1 they come only into a fast-spawn area, where it reads 1.
    float TransformerSpawnCooldown = 0;
    int TransformersMaxCountOnHighLevel = 3;  ///< kept a multiple of 3
    bool DebugShowLines = false;
    bool trafficSpawnEnabled = true;

    bool Awaked() const { return awaked; }
    void EnableTrafficSpawn(bool value) { trafficSpawnEnabled = value; }
    void ChangeTrafficDensity(float value);

    // Lanes. They count from 1, from the centre of the road outwards, and traffic keeps right.

    Lane CalcTargetPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line) const;
    Lane CalcTargetSidewalkPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line) const;
    /// A random neighbour.
    static const RoadMapPoint& BestDestinationPoint(const RoadMap& map, const RoadMapPoint& point);
    /// Moves on from `to` along a random link, turning back only at a dead end.
    static void GetNextRoute(const RoadMap& map, const RoadMapPoint*& from, const RoadMapPoint*& to, int& line);

    /// Looks only in the position's own sector. Like the two below, it may give null.
    const RoadMapPoint* FindClosestPedestrianPoint(Vec3 pos) const;
    const RoadMapPoint* FindClosestRoadPointFullSearch(Vec3 pos) const;
    const RoadMapPoint* FindClosestPedestrianPointFullSearch(Vec3 pos) const;

    // What is on the streets

    int VehicleCount() const { return currentVehicleCount; }
    int PedestrianCount() const { return currentPedestrianCount; }
    int CopsVehicleCount() const { return currentCopsVehicleCount; }
    int TransformersCount() const { return currentTransformersCount; }
    const std::vector<Ref<DrivableVehicle>>& SpawnedVehicles() const { return spawnedVehicle; }
    const std::vector<Ref<BaseNPC>>& SpawnedNpcs() const { return spawnedNpcs; }

    /// Counts an NPC that came from elsewhere. Whoever takes a slot frees it.
    void TakePedestrianSlot(Ref<BaseNPC> npc);
    void FreePedestrianSlot() { --currentPedestrianCount; }
    void TakeCopVehicleSlot() { ++currentCopsVehicleCount; }
    void FreeCopVehicleSlot() { --currentCopsVehicleCount; }
    void TakeTransformerVehicleSlot() { ++currentTransformersCount; }
    void FreeTransformerVehicleSlot() { --currentTransformersCount; }
    void ResetTransformersSpawnTime() { lastTransformerSpawnTime = Time::Now(); }
    /// Shortens the pause between waves while the player is in a fast-spawn area.
    void UpdateTransformerSpawnRate();

    /// Sends a car round the waypoints. There is one at a time, and it is not counted.
    void SpawnQuestCar(const DrivableVehicle& carPrefab, Vec3 spawnPos, Vec3 startDir, std::vector<Vec3> waypoints);
    /// Puts an NPC on the street without counting it.
    Ref<BaseStatusNPC> SpawnConcreteNpcAtPoint(Object& baseNpc, Vec3 bestPoint);

    void TrafficVehicleOutOfRange(DrivableVehicle& vehicle);
    void ClearTraffic();
    /// Sends officers on foot back to their quiet ways, and removes the cars that chase.
    void CalmDownCops();

    /// Gives every Node below it a NodeLink for each of its older plain links.
    void ProblemFixer();

    static void Describe(Description<TrafficManager>& type);

private:
    using SectorPoints = SectorToRoadMapPoints;
    /// Tells how many it spawned, 0 or 1.
    using SpawnAtPoint = int (TrafficManager::*)(const RoadMapPoint&);
    using LaneRule = Lane (TrafficManager::*)(const RoadMap&, const RoadMapPoint&, const RoadMapPoint&, int) const;

    /// A free place to start on.
    struct Spot {
        const RoadMapPoint* From;
        const RoadMapPoint* To;
        int Line;
        game::Lane Lane;
    };

    void OnCreate() override;
    void OnStep() override;

    void AwakeDeferred();
    static void AddPoints(SectorPoints& sectorToPoint, const RoadMap& map);
    void InitDistribution();
    PrefabDistribution DistributionFromAfar(int sector) const;
    void DrawLanes(const RoadMap& map) const;

    void SlowUpdate();
    int SpawnTraffic(int countToSpawn, const SectorPoints& sectorToPoints, SpawnAtPoint spawnAtPoint);
    std::optional<Spot> FindFreeLane(const RoadMap& map, const RoadMapPoint& point, LaneRule laneRule,
                                     float clearance) const;
    int SpawnPedestrtianAtPoint(const RoadMapPoint& point);
    void Enlist(BaseNPC& npc);

    static constexpr int kTransformersWave = 3;
    static constexpr int WholeWaves(int count) { return count / kTransformersWave * kTransformersWave; }

    bool CheckCopsSpawn();
    bool TransformerWindowOpen() const;
    void StartRobotChase(Autopilot& autopilot, DrivableVehicle& vehicle, bool police, bool ofAWave);
    int SpawnVehicleAtPoint(const RoadMapPoint& point);
    DrivableVehicle& PlaceVehicle(const DrivableVehicle& prefab, Vec3 position, Vec3 heading);
    void Enlist(DrivableVehicle& vehicle);
    static Object& MountDriver(DrivableVehicle& vehicle, Object& driverPrefab);
    void SeatDriverNpc(DrivableVehicle& vehicle, const DrivableVehicle& prefab);
    void StartChase(Autopilot& autopilot, DrivableVehicle& vehicle);
    void StartDriving(TrafficDriver& driver, DrivableVehicle& vehicle, const Spot& spot);

    bool awaked = false;
    static constexpr float kSpawnPeriod = 0.5f;  ///< seconds
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, kSpawnPeriod};
    SectorPoints sectorToRoadPoints;
    SectorPoints sectorToSidewalkPoints;
    std::map<int, PrefabDistribution> sectorToPedestrianDestribution;
    std::vector<Ref<CivilianWeightObject>> civilianWeightObjects;
    std::vector<int> currentActiveSectors;

    std::vector<Ref<BaseNPC>> spawnedNpcs;
    std::vector<Ref<DrivableVehicle>> spawnedVehicle;
    Ref<DrivableVehicle> questVehicle;
    int currentVehicleCount = 0;
    int currentPedestrianCount = 0;
    int currentCopsVehicleCount = 0;
    int currentTransformersCount = 0;
    int maxCopsVehicle = 0;
    int currStarsCount = 0;
    float lastCopsSpawnTime = 0;         ///< game seconds
    float lastTransformerSpawnTime = 0;  ///< game seconds
    float deffTransformerSpawnTime = 0;  ///< the designed TransformerSpawnCooldown
};

}  // namespace game
