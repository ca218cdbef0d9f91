#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/globals/faction.h"
#include "game/prelude.h"

namespace game {

class GameItem;

/// A change of the player's standing with one faction.
struct FactionRelationReward {
    game::Faction Faction = Faction::NoneFaction;
    float ChangeRelationValue = 0;

    static void Describe(Description<FactionRelationReward>& type);
};

/// What a quest, an achievement or a wave pays: money or gems, experience, an item and changes of relations.
struct UniversalReward {
    int ExperienceReward = 0;
    int MoneyReward = 0;  ///< gems when RewardInGems is set
    bool RewardInGems = false;
    static constexpr int kNoItem = 0;

    int ItemRewardID = kNoItem;  ///< an id that names no item gives nothing
    std::vector<FactionRelationReward> RelationRewards;

    bool IsHaveReward() const;
    /// Pays it, telling each part in the HUD's feed.
    void GiveReward() const;
    /// The item it gives, or empty.
    Ref<GameItem> Item() const;

    /// The feed's text for a gain: the amount, and at a VIP level the bonus of `vipPercent` that it earns.
    static std::string GainText(int amount, int vipLevel, float vipPercent);

    static void Describe(Description<UniversalReward>& type);
};

}  // namespace game
