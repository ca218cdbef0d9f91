/*
 * Counts down the seconds spent in taxis and completes when they run out. Entering a taxi starts
 * the timer, and leaving a vehicle or dying stops it. The running value is timeLeft; the saved
 * counter holds the time already driven and is converted on saving and loading.
 */
#include "game/quests/achievements/taxi_driver_achievement.h"

#include "engine/reflect/description.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace game {

ENGINE_TYPE(TaxiDriverAchievement);

void TaxiDriverAchievement::Describe(Description<TaxiDriverAchievement>& type) {
    type.Extends<Achievement>().Field("timeLeft", &TaxiDriverAchievement::timeLeft);
}

void TaxiDriverAchievement::Init() {
    achiveParams = {false, 0, kSeconds};
    timeLeft = kSeconds;
}

void TaxiDriverAchievement::SaveAchiev() {
    // The counter is brought up to date here and not on each frame. With 450 seconds left it
    // becomes 150 of 600.
    achiveParams.achiveCounter = engine::ToInt(kSeconds - timeLeft);
    Achievement::SaveAchiev();
}

void TaxiDriverAchievement::LoadAchiev() {
    LoadRecord(true);
    // Reverses the conversion in SaveAchiev: a counter of 150 gives 450 seconds left. An
    // unreadable record has gone through Init, so its counter of 0 gives the full 600.
    timeLeft = static_cast<float>(kSeconds - achiveParams.achiveCounter);
}

void TaxiDriverAchievement::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    if (vehicle && vehicle->VehicleSpecificPrefab && vehicle->VehicleSpecificPrefab->Name == VehicleList::Taxi) {
        isTimerOn = true;
    }
}

void TaxiDriverAchievement::OnLateFrame() {
    if (!isTimerOn) return;
    timeLeft -= Time::Delta();
    if (timeLeft > 0) return;
    // The timer stops before completion, so a later frame does not complete the achievement again.
    isTimerOn = false;
    AchievComplite();
}

}  // namespace game
