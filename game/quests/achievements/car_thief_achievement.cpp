/*
 * Tracks a shrinking list of car models, taking one off when the player gets into a matching
 * vehicle and completing when the list is empty. Init fixes the target at the length of the list,
 * and the counter rises by one with each model removed. The remaining models are stored beside the
 * common record under a second key, so both are needed to restore progress.
 */
#include "game/quests/achievements/car_thief_achievement.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "game/core/globals/game_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace game {
namespace {

// The key is built from the achievement's name, so renaming the achievement loses touch with a
// list saved before.
std::string ListKey(const Achievement& achievement) {
    return achievement.achievementName + "CarsList";
}

}  // namespace

ENGINE_TYPE(CarThiefAchievement);

void CarThiefAchievement::Describe(Description<CarThiefAchievement>& type) {
    type.Extends<Achievement>()
        .Field("vehicleList", &CarThiefAchievement::vehicleList)
        .Field("carsYouNeed", &CarThiefAchievement::carsYouNeed);
}

void CarThiefAchievement::Init() {
    achiveParams = {false, 0, engine::Count(carsYouNeed)};
    // carsYouNeed shrinks during play, so the full list is kept here.
    vehicleList = carsYouNeed;
}

void CarThiefAchievement::SaveAchiev() {
    Achievement::SaveAchiev();
    BaseProfile::StoreValue(carsYouNeed, ListKey(*this));
}

void CarThiefAchievement::LoadAchiev() {
    // Without a readable record the achievement has started anew, and a completed one has nothing
    // left to steal; in both cases the stored list is not read.
    if (!LoadRecord(true) || achiveParams.isDone) return;
    const std::string key = ListKey(*this);
    if (BaseProfile::HasKey(key)) carsYouNeed = BaseProfile::ResolveValue(key, carsYouNeed);
}

void CarThiefAchievement::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    if (!vehicle || !vehicle->VehicleSpecificPrefab) return;
    const VehicleList model = vehicle->VehicleSpecificPrefab->Name;
    // With three models listed the target is 3; the first theft of a listed model leaves two and
    // sets the counter to 1. Getting into that model again finds no entry and changes nothing.
    const auto found = std::ranges::find(carsYouNeed, model);
    if (found == carsYouNeed.end()) return;
    if (GameManager::ShowDebugs()) Log::Info("Dude, You stole my {}", engine::EnumName(model));
    carsYouNeed.erase(found);
    ++achiveParams.achiveCounter;
    if (carsYouNeed.empty()) AchievComplite();
}

}  // namespace game
