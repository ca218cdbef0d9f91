/*
 * Decides which kills, levels and sunken vehicles count towards an achievement. Kills go through
 * the shared CountOne, a level replaces the counter outright, and a sunken tank completes its
 * achievement at once.
 */
#include "game/quests/achievements/counting_achievements.h"

#include "engine/reflect/description.h"
#include "game/player/player.h"
#include "game/vehicles/tanks/drivable_tank.h"
#include "game/vehicles/vehicle_status.h"

namespace game {

ENGINE_TYPE(DieAchievment);
ENGINE_TYPE(KillAchievement);
ENGINE_TYPE(GetLevellAchievement);
ENGINE_TYPE(GetStoreAchievement);
ENGINE_TYPE(DrownTankAchievement);

void DieAchievment::Describe(Description<DieAchievment>& type) {
    type.Extends<Achievement>();
}

void KillAchievement::Describe(Description<KillAchievement>& type) {
    type.Extends<Achievement>();
}

void GetLevellAchievement::Describe(Description<GetLevellAchievement>& type) {
    type.Extends<Achievement>();
}

void GetStoreAchievement::Describe(Description<GetStoreAchievement>& type) {
    type.Extends<Achievement>();
}

void DrownTankAchievement::Describe(Description<DrownTankAchievement>& type) {
    type.Extends<Achievement>();
}

void KillAchievement::NpcKilledEvent(Vec3, Faction, Ref<HitEntity> victim, Ref<HitEntity> killer) {
    // A kill counts when the killer is known and is the player. A vehicle as the victim is ruled
    // out, while a missing victim is not and still counts.
    if ((victim && victim.As<VehicleStatus>()) || !killer || !killer.As<Player>()) return;
    CountOne();
}

// The event carries the level itself, so the counter is set and not raised. Level 19 shows 19 of
// 20, and a jump from 19 to 21 still completes because the test is for at least the target.
void GetLevellAchievement::GetLevelEvent(int level) {
    achiveParams.achiveCounter = level;
    if (level >= achiveParams.achiveTarget) AchievComplite();
}

void DrownTankAchievement::VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) {
    if (vehicle && vehicle.As<DrivableTank>()) AchievComplite();
}

}  // namespace game
