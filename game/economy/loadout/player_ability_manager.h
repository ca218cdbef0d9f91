#pragma once

#include <span>

#include "game/prelude.h"

namespace game {

class GameItemAbility;
class GameItemSkin;

/// The player's three active and five passive super-power slots. A power is on while it is in one.
class PlayerAbilityManager {
public:
    using Slots = std::span<Ref<GameItemAbility>>;

    static Slots ActiveAbilities();
    static Slots PasiveAbilities();

    static void AddAbility(GameItemAbility& ability, int slotNumber);
    static void RemoveAbility(GameItemAbility& ability);
    static bool IsAbilityAdded(const GameItemAbility& ability) { return GetSlotIndex(ability) >= 0; }
    /// -1 when it is in none.
    static int GetSlotIndex(const GameItemAbility& ability);
    /// False while a slotted power other than `ability` needs the skin.
    static bool SkinCanBeRemoved(const GameItemSkin& skin, const GameItemAbility& ability);

    /// Copies the slots into the current loadout, and stores it.
    static void SaveAbilities();
    /// Fills the slots from the current loadout.
    static void LoadAbilities();
    static void EnableEbilities();
};

}  // namespace game
