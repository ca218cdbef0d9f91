#pragma once

#include <string>
#include <vector>

#include "game/actors/stats/stats_list.h"
#include "game/core/bases/base_list_scriptable.h"

namespace game {

/// One upgradable stat: its value for each number of points spent on it.
struct StatsMas {
    std::string name;
    StatsList stat = StatsList::Health;
    std::vector<float> values = std::vector<float>(6);
    int SpentPoints = 0;
    float bonusvalue = 0;  ///< from what the player wears

    float ActualValue() const;

    static void Describe(Description<StatsMas>& type);
};

/// The table of upgradable stats.
class UpgradeList : public BaseListScriptable<StatsMas> {
public:
    /// Null, and reported as a content gap, when the stat has no row.
    StatsMas* GetStatMas(StatsList typeStat);
    void ResetBonusValues();
};

}  // namespace game
