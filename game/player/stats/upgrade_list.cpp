/*
 * Finds the row of a stat in the upgrade table and works out its value from the points spent and
 * the bonus.
 */
#include "game/player/stats/upgrade_list.h"

#include "engine/base/content_gap.h"
#include "engine/reflect/description.h"
#include "engine/reflect/enum.h"

namespace game {

ENGINE_TYPE(UpgradeList);

void StatsMas::Describe(Description<StatsMas>& type) {
    type.Field("name", &StatsMas::name).Field("stat", &StatsMas::stat).Field("values", &StatsMas::values);
}

float StatsMas::ActualValue() const {
    // SpentPoints is an index, so no points still give the first value. With values 100 and 120
    // and a bonus of 5, one point gives 125.
    return engine::At(values, SpentPoints) + bonusvalue;
}

StatsMas* UpgradeList::GetStatMas(StatsList typeStat) {
    const auto row = std::ranges::find(m_Details, typeStat, &StatsMas::stat);
    if (row != m_Details.end()) return &*row;
    // Asking for none is a normal way to name no stat, so it gives null without a report.
    if (typeStat != StatsList::none) engine::ContentGap::Report(ResourcePath(), "stat row", engine::EnumName(typeStat));
    return nullptr;
}

void UpgradeList::ResetBonusValues() {
    for (StatsMas& row : m_Details) row.bonusvalue = 0;
}

}  // namespace game
