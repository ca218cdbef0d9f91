/*
 * Leads a walker from segment to segment of the sidewalk map. The base class walks to MovePoint
 * frame by frame, while SlowUpdate, driven from OnStep, picks the next segment on arrival and
 * counts how long the walker has been standing. RecalcMovePoint turns the current segment and lane
 * into MovePoint, so it has to follow a change of either.
 */
#include "game/npc/controllers/pedestrian_humanoid_controller.h"

#include "engine/reflect/description.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/controllers/dummy_npc_sensor.h"
#include "game/traffic/traffic_manager.h"
#include "game/world/roads/road_map.h"

namespace game {
namespace {

/// Seconds of being blocked after which a walker turns back.
constexpr float kStayTimeout = 4;
constexpr float kSameSpot = 1;  // metres

}  // namespace

ENGINE_TYPE(PedestrianHumanoidController);

void PedestrianHumanoidController::Init(BaseNPC& controlledNPC) {
    SimpleHumanoidController::Init(controlledNPC);
    if (use_.From) return;

    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    const RoadMapPoint* nearest = traffic->FindClosestPedestrianPoint(controlledNPC.Host().Position());
    // From then stays null, SlowUpdate returns at once, and the walker stands where the base Init
    // put MovePoint.
    if (!nearest) return;

    const Ref<RoadMap> map = traffic->m_RoadMapPedestrian;
    // The upper bound is exclusive: a LineCount of 2 gives lane 1 or 2.
    const int line = Random().Range(1, nearest->LineCount + 1);
    InitPedestrianPath(map, nearest, &TrafficManager::BestDestinationPoint(*map, *nearest), line);
}

void PedestrianHumanoidController::DeInit() {
    // Clearing From is what makes the next Init look for a starting point of its own.
    use_ = {};
    SimpleHumanoidController::DeInit();
}

void PedestrianHumanoidController::InitPedestrianPath(Ref<RoadMap> map, const RoadMapPoint* fromPoint,
                                                      const RoadMapPoint* toPoint, int line) {
    use_.Map = map;
    use_.From = fromPoint;
    use_.To = toPoint;
    use_.Line = line;
    RecalcMovePoint();
}

void PedestrianHumanoidController::RecalcMovePoint() {
    MovePoint = TrafficManager::Instance()->CalcTargetSidewalkPoint(*use_.Map, *use_.From, *use_.To, use_.Line).End;
    use_.StayingTime = 0;
}

void PedestrianHumanoidController::SlowUpdate() {
    if (!use_.From) return;

    if (HasArrived() && ObstacleSensor->CanMove()) {
        TrafficManager::GetNextRoute(*use_.Map, use_.From, use_.To, use_.Line);
        RecalcMovePoint();
    }
    // Tested before this tick's time is added. With ticks of exactly 0.5 s the sum first passes 4
    // on the ninth blocked tick, at 4.5, and the walker turns on the tenth.
    if (use_.StayingTime > kStayTimeout) GiveWay();
    use_.StayingTime = IsMoving() ? 0 : use_.StayingTime + slowUpdateProc.DeltaTime();
}

/// Turns back. Somebody thrown into the road may have both ends of the segment behind the same waiting car, so a
/// walker who got nowhere by turning back takes another segment.
void PedestrianHumanoidController::GiveWay() {
    const Vec3 position = CurrentControlledNpc->Host().Position();
    // Compares with the previous blocked position before that is overwritten below: blocked again
    // 0.6 m from it, the walker changes segment; 3 m from it, it turns back.
    if (use_.BlockedAt && Distance(*use_.BlockedAt, position) < kSameSpot) {
        TrafficManager::GetNextRoute(*use_.Map, use_.From, use_.To, use_.Line);
    } else {
        std::swap(use_.From, use_.To);
    }
    use_.BlockedAt = position;
    RecalcMovePoint();
}

}  // namespace game
