#pragma once

#include <string>

#include "game/core/bases/found_instance.h"

namespace game {

/// What a weapon's pick-up asks of the shop: to give the weapon of an item, or its ammunition when the player owns it
/// already, and to put it in the player's hands. The shop fills it.
class IWeaponGift : public FoundInstance<IWeaponGift> {
public:
    /// Returns the name that the shop gives the item.
    virtual std::string GiveWeapon(int itemId) = 0;

protected:
    ~IWeaponGift() = default;
};

}  // namespace game
