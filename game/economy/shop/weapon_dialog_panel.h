#pragma once

#include "game/prelude.h"

namespace game {

class GameItem;

/// The dealings over weapon slots.
class WeaponDialogPanel {
public:
    /// Offers the item that unlocks a slot, for a rewarded video or for its price. The action follows the purchase.
    static void BuyWeaponSlot(GameItem& weaponSlot, const engine::Action& additionalAction);
};

}  // namespace game
