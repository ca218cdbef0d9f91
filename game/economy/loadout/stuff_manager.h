#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/actors/body/skin_slot.h"
#include "game/core/bases/found_instance.h"

namespace game {

class GameItem;
class GameItemAbility;
class GameItemPowerUp;
class GameItemSkin;
class GameItemWeapon;
class UpgradeList;
class WeaponController;

/// Puts the loadout on the player when the game starts, and carries out every later equipping.
/// The outfit and the abilities tied to it have a source of their own.
class StuffManager : public Component, public FoundInstance<StuffManager> {
public:
    static std::vector<Ref<GameItemPowerUp>>& ActivePowerUps();

    void Init();
    void EquipAll();
    /// Arms a player model with the weapons of the stored loadout, as at the start.
    void EquipStoredWeapons(WeaponController& weapons);
    /// Does what equipping means for the item's kind, which its `Type` names and its class carries out. Without
    /// `equipOnly`, one that is on is taken off.
    void EquipItem(GameItem& item, bool equipOnly);
    static bool CanEquipInstantly(const GameItem& item, bool onBuy);
    static bool AlredyEquiped(const GameItem& item);
    /// The key of the loadout's slot that holds the item.
    static std::optional<std::string> SlotKeyOf(const GameItem& item);

    /// Without `equipOnly` the weapon leaves the slot that it is in, and stays off if that was the one asked for.
    void EquipWeapon(const GameItemWeapon& weaponItem, int slotIndex, bool equipOnly);
    void UnequipWeapon(const std::string& slotKey);
    static bool WeaponSlotIsEmpty(int slotIndex);
    /// An empty slot of the player's that the weapon fits, or -1 when there is none.
    static int FreeWeaponSlotFor(const GameItemWeapon& weaponItem);

    /// Whatever shares a slot with it is taken off.
    void EquipSkin(const GameItemSkin& skin, bool withoutUpdate);
    void UnequipSkin(const GameItemSkin& skin, bool withAbility, bool withoutUpdate);
    /// What is worn in the item's slots and belongs mainly to another.
    static std::vector<Ref<GameItemSkin>> GetSkinConflicts(const GameItem& item);
    static Ref<GameItem> ItemInSkinSlot(SkinSlot slot);
    static bool SkinSlotIsEmpty(SkinSlot slot);

    void EquipAbility(GameItemAbility& abilityItem, int slotIndex);
    void UnequipAbility(GameItemAbility& abilityItem, bool withSkin);

    /// Sets each stat's bonus from what is worn.
    static void CalculateBonusStats(UpgradeList& upgradeValues);

private:
    void OnCreate() override;
    void OnDestroy() override { ActivePowerUps().clear(); }

    static void RedrawOutfit();
    static void RefreshStats();
};

}  // namespace game
