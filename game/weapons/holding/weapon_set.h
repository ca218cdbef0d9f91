#pragma once

#include <vector>

#include "game/actors/combat/weapon_types.h"
#include "game/prelude.h"

namespace game {

class GameItem;
class Weapon;

/// A place for one weapon on a character.
struct WeaponSlot {
    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::Melee;
    Ref<Weapon> WeaponPrefab;
    Ref<Weapon> WeaponInstance;
    Ref<Object> Placeholder;    ///< the instance hangs under it
    Ref<GameItem> BuyToUnlock;  ///< empty for a free slot

    bool Available() const;
    bool Takes(WeaponSlotTypes type) const {
        return WeaponSlotType == type || WeaponSlotType == WeaponSlotTypes::Universal;
    }

    static void Describe(Description<WeaponSlot>& type);
};

/// A character's weapon slots. In the player's, the slot of type None holds the fists and slot 1 the melee weapon.
struct WeaponSet {
    std::vector<WeaponSlot> Slots;
    bool Locked = false;

    /// The slot's template; empty outside the set.
    Ref<Weapon> WeaponInSlot(int index) const;
    bool SlotIsEmpty(int index) const { return !WeaponInSlot(index); }

    // These give -1 or null when there is no such slot.
    int FirstSlotOfType(WeaponSlotTypes type) const;
    WeaponSlot* GetFirstSlotOfType(WeaponSlotTypes type);
    WeaponSlot* GetEmptySlotOfType(WeaponSlotTypes type);
    /// Also takes a Universal slot, and passes over those that are not bought.
    int GetEmptySlotOfTypeInt(WeaponSlotTypes type) const;

    static void Describe(Description<WeaponSet>& type);
};

}  // namespace game
