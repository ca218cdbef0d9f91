#pragma once

#include <string>

#include "game/quests/model/qwest.h"
#include "game/vehicles/vehicle_type.h"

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

}  // namespace game
