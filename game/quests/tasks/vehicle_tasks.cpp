/*
 * Runs two quest tasks that wait for the player to enter a fitting vehicle and then move the quest
 * on. Starting either one replaces its old search with a new one, whose predicate picks the
 * vehicles to mark; GetIntoVehicleEvent puts the entered vehicle to the same test, so marks and
 * completion agree. StealAVehicleTask compares with its own model and kind, while
 * CheckAVehicleTast has a car summoned first and remembers that car's model name. Both drop their
 * search in Finished.
 */
#include "game/quests/tasks/vehicle_tasks.h"

#include "engine/reflect/description.h"
#include "game/marks/search/search_process.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/quests/model/start_spontaious_quest.h"
#include "game/quests/tasks/point_tasks.h"
#include "game/quests/tutorial/tutorial_step.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace game {

ENGINE_TYPE(StealAVehicleTask);
ENGINE_TYPE(CheckAVehicleTast);

namespace {

Ref<Object> MarkVehicles(std::string_view kind, std::function<bool(DrivableVehicle&)> condition, int marks,
                         const std::string& markType) {
    Object& searches = MakeSearchObject(kind);
    AddSearch(searches, std::move(condition), marks, markType);
    return searches;
}

// A vehicle without a specific prefab gives an empty name, which can never pass IsTheQuestCar.
std::string ModelName(const DrivableVehicle& vehicle) {
    return vehicle.VehicleSpecificPrefab ? engine::EnumName(vehicle.VehicleSpecificPrefab->Name) : std::string();
}

}  // namespace

void StealAVehicleTask::Describe(Description<StealAVehicleTask>& type) {
    type.Extends<BaseTask>()
        .Named("Game.GlobalComponent.Qwest.StealAVehicleTask")
        .Field("SpecificVehicleName", &StealAVehicleTask::SpecificVehicleName)
        .Field("VehicleType", &StealAVehicleTask::VehicleType)
        .Field("countVisualMarks", &StealAVehicleTask::countVisualMarks)
        .Field("markVisualType", &StealAVehicleTask::markVisualType);
}

void StealAVehicleTask::TaskStart() {
    // searchGo is about to be overwritten and is the handle that Finished destroys, so a search
    // left from an earlier start has to go first.
    DestroySearch(searchGo);
    // The predicate keeps its own copy of the wanted model and kind, so it does not depend on this
    // task staying alive.
    const VehicleMatch match{SpecificVehicleName, VehicleType};
    searchGo = MarkVehicles(
        "StealAVehicleTask", [match](DrivableVehicle& vehicle) { return match.Matches(vehicle); }, countVisualMarks,
        markVisualType);
    BaseTask::TaskStart();
    TutorialStep::Start(TaskText);
    // A hero already seated is asked as if it had just got in; one still at the door is left to finish getting in,
    // or the drive that follows would find it on foot and send the quest back here.
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // This comes last because a match calls MoveOn at once, by which time the search and the
    // tutorial step are already set up.
    if (interactions && interactions->inVehicle && interactions->IsDrivingAVehicle())
        GetIntoVehicleEvent(interactions->LastDrivableVehicle);
}

void StealAVehicleTask::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    if (vehicle && VehicleMatch{SpecificVehicleName, VehicleType}.Matches(*vehicle)) MoveOn();
}

void StealAVehicleTask::Finished(bool onSucces) {
    DestroySearch(searchGo);
    BaseTask::Finished(onSucces);
    TutorialStep::Finish(TaskText, onSucces);
}

void CheckAVehicleTast::Describe(Description<CheckAVehicleTast>& type) {
    type.Extends<BaseTask>()
        .Named("Game.GlobalComponent.Qwest.CheckAVehicleTast")
        .Field("countVisualMarks", &CheckAVehicleTast::countVisualMarks)
        .Field("markVisualType", &CheckAVehicleTast::markVisualType)
        .Field("carSpawnPoint", &CheckAVehicleTast::carSpawnPoint);
}

bool CheckAVehicleTast::IsTheQuestCar(const DrivableVehicle& vehicle) const {
    const std::string neededVehicleName = ModelName(vehicle);
    // The car is known by model name, not by identity, so another vehicle of the same model
    // completes the task too. The check for an empty name matters when no car was summoned:
    // otherwise a vehicle without a prefab would match, empty against empty.
    return !questVehicleFromTaskname.empty() && neededVehicleName == questVehicleFromTaskname;
}

void CheckAVehicleTast::TaskStart() {
    // Cleared first, so that when no car can be found below, no name from an earlier start remains
    // to be matched.
    questVehicleFromTaskname.clear();
    if (const Ref<StartSpontaiousQuest> calls = StartSpontaiousQuest::instance) {
        calls->SummonCar(carSpawnPoint);
        const Ref<DrivableVehicle> car = calls->questCar ? calls->questCar->Find<DrivableVehicle>() : nullptr;
        if (car) questVehicleFromTaskname = ModelName(*car);
    }
    DestroySearch(searchGo);
    // Unlike the predicate of StealAVehicleTask, this one reads the task through a captured
    // pointer, so the search must not outlive the task.
    searchGo = MarkVehicles(
        "CheckAVehicleTast", [this](DrivableVehicle& vehicle) { return IsTheQuestCar(vehicle); }, countVisualMarks,
        markVisualType);
    BaseTask::TaskStart();
}

void CheckAVehicleTast::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    if (vehicle && IsTheQuestCar(*vehicle)) MoveOn();
}

void CheckAVehicleTast::Finished(bool onSucces) {
    DestroySearch(searchGo);
    BaseTask::Finished(onSucces);
}

}  // namespace game
