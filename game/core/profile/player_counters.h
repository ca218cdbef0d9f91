#pragma once

#include "game/core/bases/scene_instance.h"

namespace game {

/// The player's counters. Each is stored under its name followed by "PlayerInfo".
enum class PlayerInfoType {
    Money,
    Gems,
    Reward,
    Experience,
    LvL,
    VipLvL,
    UpgradePoints,
    AllReceivedGems,
    TotalReceivedMoney,
    TotalSpentMoney,
    TotalTimeInGame,
    TotalSpentGems,
    TotalExchangedGems,
    TotalTimeOnGameScene,
    TotalTimeOnMenuScene,
    TotalTimeOnShopScene,
};

/// What play below the player earns into the player's counters: ad rewards and the money of pick-ups. The player's
/// counters fill it.
class PlayerCounters : public SceneInstance<PlayerCounters> {
public:
    /// Clamps to the counter's limits and tells its listeners; a negative amount spends.
    virtual void ChangeInfoValue(PlayerInfoType infoType, int amount, bool useVipMultipler) = 0;

protected:
    ~PlayerCounters() = default;
};

}  // namespace game
