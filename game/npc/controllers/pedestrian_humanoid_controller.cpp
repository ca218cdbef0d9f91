#include "game/npc/controllers/pedestrian_humanoid_controller.h"

#include "engine/reflect/description.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/controllers/dummy_npc_sensor.h"
#include "game/traffic/road_map.h"
#include "game/traffic/traffic_manager.h"

namespace game {
namespace {

/// Seconds of being blocked after which a walker turns back.
constexpr float kStayTimeout = 4;
constexpr float kSameSpot = 1;  // metres

}  // namespace

ENGINE_TYPE(PedestrianHumanoidController);

void PedestrianHumanoidController::Init(BaseNPC& controlledNPC) {
    SimpleHumanoidController::Init(controlledNPC);
    if (currentFromPoint) return;

    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    const RoadMapPoint* nearest = traffic->FindClosestPedestrianPoint(controlledNPC.Host().Position());
    if (!nearest) return;

    const Ref<RoadMap> map = traffic->m_RoadMapPedestrian;
    const int line = Random().Range(1, nearest->LineCount + 1);
    InitPedestrianPath(map, nearest, &TrafficManager::BestDestinationPoint(*map, *nearest), line);
}

void PedestrianHumanoidController::DeInit() {
    currentFromPoint = currentToPoint = nullptr;
    blockedAt_.reset();
    SimpleHumanoidController::DeInit();
}

void PedestrianHumanoidController::InitPedestrianPath(Ref<RoadMap> map, const RoadMapPoint* fromPoint,
                                                      const RoadMapPoint* toPoint, int line) {
    m_Map = map;
    currentFromPoint = fromPoint;
    currentToPoint = toPoint;
    currentLine = line;
    RecalcMovePoint();
}

void PedestrianHumanoidController::RecalcMovePoint() {
    MovePoint = TrafficManager::Instance()
                    ->CalcTargetSidewalkPoint(*m_Map, *currentFromPoint, *currentToPoint, currentLine)
                    .End;
    stayingTime = 0;
}

void PedestrianHumanoidController::SlowUpdate() {
    if (!currentFromPoint) return;

    if (HasArrived() && ObstacleSensor->CanMove()) {
        TrafficManager::GetNextRoute(*m_Map, currentFromPoint, currentToPoint, currentLine);
        RecalcMovePoint();
    }
    if (stayingTime > kStayTimeout) GiveWay();
    stayingTime = IsMoving() ? 0 : stayingTime + slowUpdateProc.DeltaTime();
}

/// Turns back. Somebody thrown into the road may have both ends of the segment behind the same waiting car, so a
/// walker who got nowhere by turning back takes another segment.
void PedestrianHumanoidController::GiveWay() {
    const Vec3 position = CurrentControlledNpc->Host().Position();
    if (blockedAt_ && Distance(*blockedAt_, position) < kSameSpot) {
        TrafficManager::GetNextRoute(*m_Map, currentFromPoint, currentToPoint, currentLine);
    } else {
        std::swap(currentFromPoint, currentToPoint);
    }
    blockedAt_ = position;
    RecalcMovePoint();
}

}  // namespace game
