#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

enum class Faction;

/// A change of the player's standing with a faction.
struct FactionRelationReward {
    game::Faction Faction{};
    float ChangeRelationValue = 0;

    static void Describe(Description<FactionRelationReward>& type);
};

/// What finishing a quest or an achievement pays: money or gems, experience, an item and standing with factions.
struct UniversalReward {
    int ExperienceReward = 0;
    /// Of gems when RewardInGems is set.
    int MoneyReward = 0;
    bool RewardInGems = false;
    /// An id that names no item gives nothing.
    int ItemRewardID = 0;
    std::vector<FactionRelationReward> RelationRewards;

    bool IsHaveReward() const;
    void GiveReward() const;

    static void Describe(Description<UniversalReward>& type);
};

}  // namespace game
