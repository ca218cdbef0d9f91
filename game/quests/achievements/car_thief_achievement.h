#pragma once

#include <vector>

#include "game/core/globals/vehicle_type.h"
#include "game/quests/achievements/achievement.h"

namespace game {

/// Steal each car model of a list once.
class CarThiefAchievement : public Achievement {
public:
    std::vector<VehicleList> vehicleList;
    /// The models still to steal.
    std::vector<VehicleList> carsYouNeed;

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) override;

    static void Describe(Description<CarThiefAchievement>& type);
};

}  // namespace game
