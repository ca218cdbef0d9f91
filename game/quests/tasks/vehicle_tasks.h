#pragma once

#include <string>

#include "game/core/globals/vehicle_type.h"
#include "game/quests/model/qwest.h"

namespace game {

/// Has the player get into a vehicle of a model and kind, with marks on the nearest fitting ones.
class StealAVehicleTask : public BaseTask {
public:
    VehicleList SpecificVehicleName = VehicleList::None;
    game::VehicleType VehicleType = game::VehicleType::Any;
    int countVisualMarks = 1;
    std::string markVisualType;

    void TaskStart() override;
    void Finished(bool onSucces) override;
    void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) override;

    static void Describe(Description<StealAVehicleTask>& type);

private:
    Ref<Object> searchGo;
};

/// Has the player get into the car that the spontaneous quest summons for it.
class CheckAVehicleTast : public BaseTask {
public:
    int countVisualMarks = 1;
    std::string markVisualType;
    Vec3 carSpawnPoint;

    void TaskStart() override;
    void Finished(bool onSucces) override;
    void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) override;

    static void Describe(Description<CheckAVehicleTast>& type);

private:
    bool IsTheQuestCar(const DrivableVehicle& vehicle) const;

    Ref<Object> searchGo;
    std::string questVehicleFromTaskname;
};

}  // namespace game
