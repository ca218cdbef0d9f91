#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "game/prelude.h"

namespace game {

/// What a weapon's pick-up asks of the shop: to give the weapon of an item, or its ammunition when the player owns it
/// already, and to put it in the player's hands. The shop fills it.
class IWeaponGift {
public:
    /// The shop in the scenes; empty when there is none.
    static Ref<IWeaponGift> Find() { return engine::FindInScenes<IWeaponGift>(); }

    /// Returns the name that the shop gives the item.
    virtual std::string GiveWeapon(int itemId) = 0;

protected:
    ~IWeaponGift() = default;
};

}  // namespace game
