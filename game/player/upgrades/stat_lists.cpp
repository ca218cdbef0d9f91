/*
 * Describes the upgrade screen's data lists for reflection and looks up how a stat is presented.
 */
#include "game/player/upgrades/stat_lists.h"

#include "engine/reflect/description.h"
#include "engine/ui/sprite.h"

namespace game {

ENGINE_TYPE(StatIconList);

void StatIcon::Describe(Description<StatIcon>& type) {
    type.Field("icon", &StatIcon::icon)
        .Field("statType", &StatIcon::statType)
        .Field("statShowName", &StatIcon::statShowName)
        .Field("statMinBonusValue", &StatIcon::statMinBonusValue)
        .Field("statMaxBonusValue", &StatIcon::statMaxBonusValue);
}

// Returns a copy, so there is no null to test for. An unlisted stat gives a default entry, whose
// statType is Health, so that field does not tell a miss from a hit. Of duplicate entries the
// first wins.
StatIcon StatIconList::GetDefinition(StatsList typeStat) const {
    const auto found = std::find_if(begin(), end(), [&](const StatIcon& entry) { return entry.statType == typeStat; });
    return found != end() ? *found : StatIcon{};
}

void StatAttribute::Describe(Description<StatAttribute>& type) {
    type.Field("statType", &StatAttribute::statType).Field("value", &StatAttribute::value);
}

ENGINE_TYPE(UpgradeGroup);

void UpgradeGroup::Describe(Description<UpgradeGroup>& type) {
    type.Extends<BaseListScriptable>().Field("m_Icon", &UpgradeGroup::m_Icon);
}

}  // namespace game
