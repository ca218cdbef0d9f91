#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/actors/body/skin_slot.h"
#include "game/prelude.h"

namespace game {

/// What the player wears and carries: an item id for each slot, or 0.
struct Loadout {
    static constexpr std::string_view WeaponsKeyPrefix = "WeaponSlot";

    std::map<std::string, int> Weapons;
    std::map<std::string, int> Skin;
    std::array<int, 3> ActiveSuperpowers{};
    std::array<int, 5> PasiveSuperpowers{};

    Loadout();

    static std::string KeyFromWeaponSlot(int slotIndex);
    /// Nothing for a key of another form.
    static std::optional<int> WeaponSlotFromKey(std::string_view key);
    static std::string KeyFromSkinSlot(SkinSlot slot);

    int IDInSkinSlot(SkinSlot slot) const;
    /// Each once, in the order of the slots.
    std::vector<int> GetEquipedSkinIDs() const;
    std::vector<int> AllValues() const;

    static void Describe(Description<Loadout>& type);
};

}  // namespace game
