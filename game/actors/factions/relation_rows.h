#pragma once

#include "game/core/bases/base_list_scriptable.h"
#include "game/core/globals/faction.h"

namespace game {

/// The player's standing with one faction.
struct PlayerRelations {
    static constexpr float HostileRelationsTreshold = -10;
    static constexpr float FriendlyRelationsTreshold = 10;
    static constexpr float OneStarWeight = 2;  ///< relation points for each wanted star

    Faction NpcFaction = Faction::NoneFaction;
    float RelationValue = 0;  ///< not clamped to the thresholds

    Relations CurrentRelations() const;
    void SetCurrentRelations(Relations relations);
    void ChangeRelationValue(float value) { RelationValue += value; }

    static void Describe(Description<PlayerRelations>& type);
};

/// How two factions stand to each other, in either order.
struct NpcRelations {
    Faction FirstFaction = Faction::NoneFaction;
    Faction SecondFaction = Faction::NoneFaction;
    Relations TheirRelations = Relations::Neutral;

    /// The row's other faction; NoneFaction when the row is not about this one.
    Faction OtherThan(Faction faction) const;

    static void Describe(Description<NpcRelations>& type);
};

class PlayerRelationsList : public BaseListScriptable<PlayerRelations> {};
class NpcRelationsList : public BaseListScriptable<NpcRelations> {};

}  // namespace game
