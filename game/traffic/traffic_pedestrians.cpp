// The traffic manager's pedestrians: who lives where, and how they come onto the sidewalks.
#include "game/actors/body/hero.h"
#include "game/actors/damage/hit_entity.h"
#include "game/actors/factions/factions_manager.h"
#include "game/actors/sensors/water_sensor.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/controllers/pedestrian_humanoid_controller.h"
#include "game/npc/status/base_status_npc.h"
#include "game/traffic/spawning/civilian_weight_object.h"
#include "game/traffic/traffic_manager.h"
#include "game/weapons/holding/hero_manager.h"
#include "game/world/sectors/sector_manager.h"

namespace game {
namespace {

// The gap handed to FindFreeLane when a pedestrian looks for room on the sidewalk.
constexpr float kPedestrianClearance = 2;  ///< metres
// A blend from afar is cut down to the nearest ones only when at least this many markers exist;
// with fewer, it uses them all.
constexpr size_t kNearestMarkers = 3;

int SectorOf(const CivilianWeightObject& marker) {
    return SectorManager::Instance()->GetSector(marker.Host().Position());
}

// Entries whose prefab carries no BaseNPC are passed over. A prefab listed by several markers is
// handed to the pool once for each listing.
void PreparePools(const PrefabDistribution& distribution) {
    for (const PrefabDistribution::Chance& chance : distribution.Chances) {
        if (!chance.Prefab->Find<BaseNPC>()) continue;
        PoolManager::Instance()->InitPoolingPrefab(chance.Prefab, PoolManager::kDefaultInitialCount);
    }
}

// Hostile NPCs get the hero as a target at once. The controller must be changed first, because
// both later calls are made on the Smart controller that the change returns.
void SetOnPlayer(BaseNPC& npc) {
    const auto controller = npc.ChangeController(BaseNPC::NPCControllerType::Smart).As<SmartHumanoidController>();
    controller->AddTarget(IHeroManager::Instance()->Hero().As<HitEntity>());
    controller->InitBackToDummyLogic();
}

}  // namespace

// Works in two passes: markers first give their mix to the sectors around them, then the sidewalk
// sectors still without one get a blend from afar. Afterwards each sector in
// sectorToSidewalkPoints has an entry, which SpawnPedestrtianAtPoint counts on.
void TrafficManager::InitDistribution() {
    for (const Ref<CivilianWeightObject>& marker : civilianWeightObjects) {
        PreparePools(marker->Distribution);
        for (const int sector : SectorManager::Instance()->GetAroundSectors(SectorOf(*marker))) {
            if (!sectorToSidewalkPoints.contains(sector)) continue;
            const auto [entry, isFirst] = sectorToPedestrianDestribution.try_emplace(sector, marker->Distribution);
            PrefabDistribution& mix = entry->second;
            // The running mix is averaged with each further marker in turn. For markers A, B and C
            // that means A with B, then that result with C, not one average over three, so the
            // order of the markers can matter.
            if (!isFirst) mix = PrefabDistribution::AverageDistribution(std::array{mix, marker->Distribution});
        }
    }
    for (const auto& [sector, points] : sectorToSidewalkPoints) {
        if (sectorToPedestrianDestribution.contains(sector)) continue;
        // The reference is to the entry just stored in the map, not to the temporary, so it may
        // still be read for the log.
        const PrefabDistribution& mix = sectorToPedestrianDestribution[sector] = DistributionFromAfar(sector);
        if (DebugShowLines) Log::Info("Sector #{}\n{}", sector, mix.GetStatusForLog());
    }
}

/// The mix of the three nearest markers, and of any that tie with the third.
PrefabDistribution TrafficManager::DistributionFromAfar(int sector) const {
    std::vector<std::pair<PrefabDistribution, float>> markers;
    std::vector<float> distances;
    for (const Ref<CivilianWeightObject>& marker : civilianWeightObjects) {
        distances.push_back(SectorManager::Instance()->DistanceInSectors(sector, SectorOf(*marker)));
        markers.emplace_back(marker->Distribution, distances.back());
    }
    if (distances.size() >= kNearestMarkers) {
        std::ranges::sort(distances);
        // Only the distances were sorted, so they no longer line up with the markers; each pair
        // therefore carries its own. With distances 5, 2, 1, 2, 2 the third smallest is 2, so the
        // marker at 5 goes and four stay.
        std::erase_if(markers, [&](const auto& marker) { return marker.second > distances[kNearestMarkers - 1]; });
    }
    return PrefabDistribution::AverageDistanceDistribution(markers);
}

// Answers how many pedestrians were placed, 1 or 0. The tests all come before the pool is asked,
// so a failed try leaves no NPC to give back.
int TrafficManager::SpawnPedestrtianAtPoint(const RoadMapPoint& point) {
    if (point.links.empty()) return 0;
    const std::optional<Spot> spot =
        FindFreeLane(*m_RoadMapPedestrian, point, &TrafficManager::CalcTargetSidewalkPoint, kPedestrianClearance);
    if (!spot) return 0;
    const int sector = SectorManager::Instance()->GetSector(point.Point);
    // A lookup with at() throws for a sector without a mix, so InitDistribution must have run and
    // covered the sector of this point.
    const Ref<Object> prefab = sectorToPedestrianDestribution.at(sector).GetRandomPrefab();
    if (!prefab) return 0;

    BaseNPC& npc = *PoolManager::Instance()->GetFromPool<BaseNPC>(prefab, spot->Lane.Start);
    Enlist(npc);
    // Callbacks run newest first, so the slot is freed before the one added by Enlist strikes the
    // NPC from the list.
    PoolManager::Instance()->AddBeforeReturnEvent(npc, {this, &TrafficManager::FreePedestrianSlot});
    // A pooled NPC may have been in use before, so its sensor starts afresh.
    if (npc.WaterSensor) npc.WaterSensor->Reset();
    npc.Host().SetParent(Host());

    if (FactionsManager::Instance()->GetPlayerRelations(npc.StatusNpc->Faction) == Relations::Hostile) {
        SetOnPlayer(npc);
    } else {
        // The quiet type is set as well as the present controller, so both name the pedestrian
        // one. The path is given the same ends and line that the free spot was found on.
        npc.QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
        const auto walker = npc.ChangeController(npc.QuietControllerType).As<PedestrianHumanoidController>();
        walker->InitPedestrianPath(m_RoadMapPedestrian, spot->From, spot->To, spot->Line);
    }
    return 1;
}

// Places the NPC exactly where asked, without looking for a free lane, and leaves its controller
// as it is.
Ref<BaseStatusNPC> TrafficManager::SpawnConcreteNpcAtPoint(Object& baseNpc, Vec3 bestPoint) {
    BaseNPC& npc = *PoolManager::Instance()->GetFromPool<BaseNPC>(baseNpc, bestPoint);
    npc.Host().SetParent(Host());
    Enlist(npc);
    return npc.StatusNpc;
}

// The count rises even when there is no NPC to list.
void TrafficManager::TakePedestrianSlot(Ref<BaseNPC> npc) {
    ++currentPedestrianCount;
    if (npc) Enlist(*npc);
}

void TrafficManager::Enlist(BaseNPC& npc) {
    spawnedNpcs.push_back(npc);
    // The callback keeps its own reference, so it can find the entry by value wherever it has
    // moved to in the list.
    PoolManager::Instance()->AddBeforeReturnEvent(
        npc, {this, [this, listed = Ref(npc)](Object&) { std::erase(spawnedNpcs, listed); }});
}

}  // namespace game
