#include "game/quests/tasks/vehicle_tasks.h"

#include "engine/reflect/description.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/quests/tasks/point_tasks.h"
#include "game/ui/search/search_process.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {

ENGINE_TYPE(StealAVehicleTask);

void StealAVehicleTask::Describe(Description<StealAVehicleTask>& type) {
    type.Extends<BaseTask>()
        .Named("Game.GlobalComponent.Qwest.StealAVehicleTask")
        .Field("SpecificVehicleName", &StealAVehicleTask::SpecificVehicleName)
        .Field("VehicleType", &StealAVehicleTask::VehicleType)
        .Field("countVisualMarks", &StealAVehicleTask::countVisualMarks)
        .Field("markVisualType", &StealAVehicleTask::markVisualType);
}

void StealAVehicleTask::TaskStart() {
    if (searchGo) searchGo->Destroy();
    const VehicleMatch match{SpecificVehicleName, VehicleType};
    auto search = std::make_unique<SearchProcess<DrivableVehicle>>(
        [match](DrivableVehicle& vehicle) { return match.Matches(vehicle); });
    search->countMarks = countVisualMarks;
    search->markType = markVisualType;
    Object& searches = Object::Create("SearchProcessing_StealAVehicleTask");
    SearchProcessing& processing = searches.Add<SearchProcessing>();
    processing.process = std::move(search);
    processing.Init();
    searchGo = searches;
    BaseTask::TaskStart();
    // A hero already seated is asked as if it had just got in; one still at the door is left to finish getting in,
    // or the drive that follows would find it on foot and send the quest back here.
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->inVehicle && interactions->IsDrivingAVehicle())
        GetIntoVehicleEvent(interactions->LastDrivableVehicle);
}

void StealAVehicleTask::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    if (vehicle && VehicleMatch{SpecificVehicleName, VehicleType}.Matches(*vehicle)) MoveOn();
}

void StealAVehicleTask::Finished(bool onSucces) {
    if (searchGo) std::exchange(searchGo, nullptr)->Destroy();
    BaseTask::Finished(onSucces);
}

}  // namespace game
