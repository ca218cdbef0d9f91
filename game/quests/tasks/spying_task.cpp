/*
 * A quest step in which the player follows a car spawned through the traffic manager along a list
 * of way points. The start spawns the car and takes it as the target; after that the task only
 * reacts to events. The quest timer moves the quest on, and getting too far from the target fails
 * it.
 */
#include "game/quests/tasks/spying_task.h"

#include "engine/reflect/description.h"
#include "game/quests/model/game_event_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {

ENGINE_TYPE(SpyingTask);

namespace {

// Below this length a direction is not normalized, which keeps a division by almost zero out of
// the heading.
constexpr float kSameSpot = 1e-5f;  ///< metres within which two way points give no heading

}  // namespace

void SpyingTask::Describe(Description<SpyingTask>& type) {
    type.Extends<BaseTask>()
        .Named("Game.GlobalComponent.Qwest.SpyingTask")
        .Field("WayPoints", &SpyingTask::WayPoints)
        .Field("countVisualMarks", &SpyingTask::countVisualMarks)
        .Field("markVisualType", &SpyingTask::markVisualType);
}

void SpyingTask::TaskStart() {
    BaseTask::TaskStart();
    GameEventManager& manager = *GameEventManager::Instance();
    const Ref<TrafficManager> traffic = TrafficManager::instance;
    if (WayPoints.empty() || !traffic || !manager.SpyingQuestVehiclePrefab) {
        Log::Error("The spying task \"{}\" has no car to follow", TaskText);
        return;
    }
    const Vec3 start = WayPoints.front();
    // A single way point gives a zero vector and so no heading.
    const Vec3 toNext = WayPoints.size() > 1 ? WayPoints[1] - start : Vec3{};
    const Vec3 heading = toNext.Length() < kSameSpot ? Vec3{} : toNext.Normalized();
    traffic->SpawnQuestCar(*manager.SpyingQuestVehiclePrefab, start, heading, WayPoints);
    // Read after the spawn, since the target to follow is the car just made.
    Target = manager.GetSpyingQuestTarget();
}

void SpyingTask::QuestTimerEvent() {
    MoveOn();
    if (const Ref<GameEventManager> manager = GameEventManager::instance) manager->SpyingQuestFailed();
}

void SpyingTask::ToFarFromQuestTargetEvent() {
    // Fails the whole quest instead of falling back a task.
    if (CurrentQwest) GameEventManager::Instance()->QwestFailed(*CurrentQwest);
}

}  // namespace game
