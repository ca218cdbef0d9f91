#pragma once

#include "game/actors/stats/character_stat.h"
#include "game/actors/stats/stats_list.h"
#include "game/core/bases/scene_instance.h"

namespace game {

class UpgradeList;

/// A player's stamina and upgradable stats. The instance is that of the first player to be initialised.
class StatsManager : public engine::Tracked, public SceneInstance<StatsManager> {
public:
    int TimeForFullStaminaRegeneration = 60;  ///< seconds
    CharacterStat stamina{"Stamina"};
    Ref<UpgradeList> upgradeValues;

    /// The points spent on a stat, from the profile.
    static int GetStat(StatsList name);
    /// Stores the points spent on a stat and applies them, which refills the stamina.
    static void SaveStat(StatsList name, int value);

    void Init();
    void UpdateSpentPoints();
    void UpdateStats(bool resetCurrent);
    /// The stat's value; 0 when the table has no row for it.
    float GetPlayerStat(StatsList stat) const;

    static void Describe(Description<StatsManager>& type);
};

}  // namespace game
