/*
 * Keeps two route lines, one to the quest's target and one to the player's own mark, and refreshes
 * them on a timer. Init hands the road map to the calculator and gives each line its search; until
 * then OnFrame only counts time. Setting a target only flags its line, and a later check finds the
 * route and passes it to the renderer. Both lines share the timer and the player position of the
 * last refresh, while the mark's line also waits for EnableGPS.
 */
#include "game/traffic/gps/gps_manager.h"

#include "engine/reflect/description.h"
#include "game/actors/body/hero.h"
#include "game/actors/body/human.h"
#include "game/traffic/gps/algorithm_dijkstra.h"
#include "game/weapons/holding/hero_manager.h"
#include "game/world/sectors/sector_manager.h"

namespace game {

ENGINE_TYPE(GPSManager);

void GPSLine::Describe(Description<GPSLine>& type) {
    type.Field("RendererObject", &GPSLine::RendererObject).Field("isQwestLine", &GPSLine::isQwestLine);
}

void GPSLine::Init(std::span<const RoadMapPoint> points) {
    // Without a renderer the route is still found, only not drawn.
    Renderer = RendererObject ? RendererObject->Find<IGPSRenderer>() : Ref<IGPSRenderer>();
    PathFinderForLine = std::make_unique<AlgorithmDijkstra>();
    PathFinderForLine->Init(points, isQwestLine);
}

void GPSLine::ShowRenderer(bool show) const {
    if (RendererObject) RendererObject->SetActive(show);
}

void GPSManager::Describe(Description<GPSManager>& type) {
    type.Field("UseAdvancedLogic", &GPSManager::UseAdvancedLogic)
        .Field("rerenderThreshold", &GPSManager::rerenderThreshold)
        .Field("timeStep", &GPSManager::timeStep)
        .Field("qwestLine", &GPSManager::qwestLine)
        .Field("userMarkLine", &GPSManager::userMarkLine)
        .Method("RemoveUserMarkChecking", &GPSManager::RemoveUserMarkChecking)
        .Method("EnableGPS", &GPSManager::EnableGPS)
        .Method("GetNearestPointOnClick", &GPSManager::GetNearestPointOnClick);
}

Ref<GPSManager> GPSManager::Instance() {
    if (!instance) Log::Error("GPSManager is not initialized");
    return instance;
}

void GPSManager::OnCreate() {
    RegisterIfFirst();
    qwestLine.ShowRenderer(false);
    DeleteUserMarkPoint();
    EnableGPS(false);
}

GPSCalculator::SectorGrid GPSManager::Grid() const {
    const Ref<SectorManager> sectors = SectorManager::Instance();
    return {sectors->StartPoint(), sectors->SectorSize, sectors->SectorLineCount};
}

void GPSManager::Init(const SectorToRoadMapPoints& sectorToRoadMapPoints, const RoadMap& map) {
    inited = true;
    // The calculator keeps a view of m_Details, so the map must outlive it, and a map whose points
    // move in memory needs Init again.
    calculator.Init(map.m_Details, sectorToRoadMapPoints, Grid());
    qwestLine.Init(map.m_Details);
    userMarkLine.Init(map.m_Details);
}

void GPSManager::Init(const RoadMap& map) {
    inited = true;
    calculator.Init(map.m_Details, Grid());
    qwestLine.Init(map.m_Details);
    userMarkLine.Init(map.m_Details);
}

// Targets and visibility

void GPSManager::SetPointPosition(Vec3 newPos, GPSLine& line) {
    line.TargetPos = newPos;
    line.Enabled = true;
    if (IsEnabled()) line.ShowRenderer(true);
    // Without this, a player standing still would get no route to the new target, since the
    // distance moved stays below the threshold.
    line.FirstRender = true;
}

void GPSManager::DeletePoint(GPSLine& line) {
    line.Enabled = false;
    line.ShowRenderer(false);
}

void GPSManager::DeleteUserMarkPoint() {
    DeletePoint(userMarkLine);
    checkingUserMark = false;
    // Raised last, so a listener that sets a new mark does not have it undone here. It is raised
    // even when there was no mark, as from OnCreate.
    UserMarkDeleted.Raise();
}

// The map clears its own mark and button when it hears UserMarkDeleted.
void GPSManager::RemoveUserMarkChecking() {
    DeleteUserMarkPoint();
}

void GPSManager::EnableGPS(bool enable) {
    if (!enable) {
        // The targets stay set, so that enabling brings the lines back.
        qwestLine.ShowRenderer(false);
        userMarkLine.ShowRenderer(false);
        checkingUserMark = false;
        return;
    }
    if (qwestLine.Enabled) qwestLine.ShowRenderer(true);
    if (userMarkLine.Enabled) {
        // The watch starts nowhere else, so a mark set while none runs gets its route only after
        // the next EnableGPS(true).
        checkingUserMark = true;
        userMarkLine.ShowRenderer(true);
    }
}

void GPSManager::GetNearestPointOnClick() {
    const Ref<Object> player = PlayerObject();
    if (!player || !inited) return;
    const Vec3 position = player->Position();
    const RoadMapPoint* nearest = calculator.GetNearestNodeGivenRoads(position);
    if (!nearest) return;
    const RoadMapPoint* second = nullptr;
    const Vec3 onRoad = calculator.CalculateNearestPointOfRoad(position, *nearest, second);
    Log::Info("Nearest road point ({:.2f}, {:.2f}, {:.2f}), nearest point of its road ({:.2f}, {:.2f}, {:.2f})",
              nearest->Point.x, nearest->Point.y, nearest->Point.z, onRoad.x, onRoad.y, onRoad.z);
}

// Each frame

Ref<Object> GPSManager::PlayerObject() {
    const Ref<IHeroManager> heroes = IHeroManager::Instance();
    if (!heroes || !heroes->Hero()) return {};
    return heroes->Hero()->Body().Host();
}

void GPSManager::OnFrame() {
    // While the game is paused the routes still follow, a frame at a time.
    const float delta = Time::Delta();
    recalculateTimer += delta > 0 ? delta : 1.0f / 60;
    const Ref<Object> player = PlayerObject();
    if (!inited || recalculateTimer < timeStep || !player) return;

    const Vec3 playerPos = player->Position();
    // Measured once for both lines, because refreshing the first overwrites lastRerenderPlayerPos
    // and the second would then see no movement.
    const float moved = Distance(playerPos, lastRerenderPlayerPos);
    RecalculateGPSLineIfRequired(qwestLine, moved, playerPos);
    recalculateTimer = 0;
    if (!checkingUserMark) return;
    RecalculateGPSLineIfRequired(userMarkLine, moved, playerPos);
    // The call above has already copied a new mark's target here, route or not, so arrival is
    // judged against the current mark.
    const Vec3 mark = userMarkLine.LastRerenderTargetPos;
    if (Distance(playerPos, Vec3{mark.x, 0, mark.z}) < UserMarkArrivalDistance) RemoveUserMarkChecking();
}

void GPSManager::RecalculateGPSLineIfRequired(GPSLine& line, float moved, Vec3 playerPos) {
    if (!line.Enabled || (!line.FirstRender && moved < rerenderThreshold)) return;
    calculator.CalculatePath(playerPos, line, UseAdvancedLogic);
    line.LastRerenderTargetPos = line.TargetPos;
    lastRerenderPlayerPos = playerPos;
    // With no route, a new target keeps FirstRender and is tried again at each check, while the
    // renderer is given nothing.
    if (line.PathArray) {
        if (line.Renderer) line.Renderer->SetPositions(*line.PathArray);
        line.FirstRender = false;
    }
}

}  // namespace game
