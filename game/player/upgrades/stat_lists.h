#pragma once

#include <string>

#include "game/actors/stats/stats_list.h"
#include "game/core/bases/base_list_scriptable.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

/// How a stat is presented.
struct StatIcon {
    Ref<engine::Sprite> icon;
    StatsList statType = StatsList::Health;
    std::string statShowName;
    float statMinBonusValue = 0;
    float statMaxBonusValue = 0;

    static void Describe(Description<StatIcon>& type);
};

/// The presentation of every stat.
class StatIconList : public BaseListScriptable<StatIcon> {
public:
    /// An empty one for a stat that is not listed.
    StatIcon GetDefinition(StatsList typeStat) const;
};

/// A bonus to one stat, such as a skin carries.
struct StatAttribute {
    StatsList statType = StatsList::Health;
    float value = 0;

    static void Describe(Description<StatAttribute>& type);
};

/// The stats of one tab of the upgrade screen.
class UpgradeGroup : public BaseListScriptable<StatsList> {
public:
    Ref<engine::Sprite> m_Icon;

    static void Describe(Description<UpgradeGroup>& type);
};

}  // namespace game
