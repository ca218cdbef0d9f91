#pragma once

#include "game/quests/achievements/achievement.h"

namespace game {

/// Drive taxis for ten minutes in all, over any number of rides and games.
class TaxiDriverAchievement : public Achievement {
public:
    static constexpr int kSeconds = 600;

    float timeLeft = kSeconds;  ///< seconds of game time
    bool isTimerOn = false;

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) override;
    void GetOutVehicleEvent(Ref<DrivableVehicle>) override { isTimerOn = false; }
    void PlayerDeadEvent(DethType) override { isTimerOn = false; }

    static void Describe(Description<TaxiDriverAchievement>& type);

private:
    void OnLateFrame() override;
    void OnDestroy() override { isTimerOn = false; }
};

}  // namespace game
