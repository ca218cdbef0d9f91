// The achievements that count one kind of event up to a target.
#pragma once

#include "game/quests/achievements/achievement.h"

namespace game {

/// Die ten times.
class DieAchievment : public Achievement {
public:
    static constexpr int kTarget = 10;

    void Init() override { achiveParams = {false, 0, kTarget}; }
    void PlayerDeadEvent(DethType) override { CountOne(); }

    static void Describe(Description<DieAchievment>& type);
};

/// Kill a hundred people; cars and the kills of others do not count.
class KillAchievement : public Achievement {
public:
    static constexpr int kTarget = 100;

    void Init() override { achiveParams = {false, 0, kTarget}; }
    void NpcKilledEvent(Vec3 position, Faction npcFaction, Ref<HitEntity> victim, Ref<HitEntity> killer) override;

    static void Describe(Description<KillAchievement>& type);
};

/// Reach level 20; its progress is the level.
class GetLevellAchievement : public Achievement {
public:
    static constexpr int kTarget = 20;

    void Init() override { achiveParams = {false, 0, kTarget}; }
    void GetLevelEvent(int level) override;

    static void Describe(Description<GetLevellAchievement>& type);
};

/// Buy ten things.
class GetStoreAchievement : public Achievement {
public:
    static constexpr int kTarget = 10;

    void Init() override { achiveParams = {false, 0, kTarget}; }
    void GetShopEvent() override { CountOne(); }

    static void Describe(Description<GetStoreAchievement>& type);
};

/// Sink a tank.
class DrownTankAchievement : public Achievement {
public:
    void VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) override;

    static void Describe(Description<DrownTankAchievement>& type);
};

}  // namespace game
