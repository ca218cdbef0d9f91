/*
 * Turns the points stored in the profile into the player's stat values and stamina pool. Init
 * first copies the points into the table rows, then sizes the stamina from the Stamina row, so the
 * two updates must keep that order. SaveStat writes one stat and runs the whole of Init again on
 * the registered instance.
 */
#include "game/player/stats/stats_manager.h"

#include "game/core/profile/base_profile.h"
#include "game/player/stats/upgrade_list.h"

namespace game {

[[maybe_unused]] static const bool kProgressKept =
    BaseProfile::KeepsProgress(&BaseProfile::ClearValuesNamedBy<StatsList>);

void StatsManager::Describe(Description<StatsManager>& type) {
    type.Field("TimeForFullStaminaRegeneration", &StatsManager::TimeForFullStaminaRegeneration)
        .Field("stamina", &StatsManager::stamina)
        .Field("upgradeValues", &StatsManager::upgradeValues);
}

int StatsManager::GetStat(StatsList name) {
    return BaseProfile::ResolveValue(engine::EnumName(name), 0);
}

// With no instance yet the points are only stored, and the next Init picks them up.
void StatsManager::SaveStat(StatsList name, int value) {
    BaseProfile::StoreValue(value, engine::EnumName(name));
    if (instance) instance->Init();
}

void StatsManager::Init() {
    RegisterIfFirst();
    UpdateSpentPoints();
    UpdateStats(true);
}

void StatsManager::UpdateSpentPoints() {
    for (StatsMas& row : upgradeValues->m_Details) {
        const int stored = GetStat(row.stat);
        // Points serve as an index into values: with six values, a stored 9 becomes 5, the last
        // step.
        row.SpentPoints = engine::Clamp(stored, 0, engine::Count(row.values) - 1);
        // The upgrade screen reads the profile, so a step outside the table is put right there too.
        if (row.SpentPoints != stored) BaseProfile::StoreValue(row.SpentPoints, engine::EnumName(row.stat));
    }
}

void StatsManager::UpdateStats(bool resetCurrent) {
    const float max = GetPlayerStat(StatsList::Stamina);
    stamina.Setup(resetCurrent ? max : stamina.Current, max);
    // The floor of one second keeps a zero time from dividing by zero; 120 stamina over 60 seconds
    // gives 2 per second.
    stamina.RegenPerSecond = max / static_cast<float>(std::max(TimeForFullStaminaRegeneration, 1));
}

float StatsManager::GetPlayerStat(StatsList stat) const {
    const StatsMas* row = upgradeValues->GetStatMas(stat);
    return row ? row->ActualValue() : 0;
}

}  // namespace game
