#pragma once

#include "game/prelude.h"

namespace game {

class GameItem;

/// A quest's offer to sell the player the item that the spontaneous quests drew, at a discount.
struct BuyItemReward {
    bool isBuyRewardActive = false;
    bool rewardIsACarNotAWeapon = false;  ///< else the weapon
    int price = 0;                        ///< set when the offer is shown

    /// The id of the drawn item, or -1 when none was drawn.
    int takeRewardId() const;
    Ref<GameItem> Item() const;
    bool IsHaveBuyReward() const { return static_cast<bool>(Item()); }
    /// Takes the price and gives the item, when the player has the money.
    void BuyItem() const;

    static void Describe(Description<BuyItemReward>& type);
};

}  // namespace game
