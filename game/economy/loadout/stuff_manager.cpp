/*
 * Carries the stored loadout over to the player and keeps weapons and stats in step with later
 * changes. Init loads the loadout and equips what it holds. EquipItem checks the item's type, lets
 * the item's own Proceed call back into the manager, then recalculates the stats and saves. The
 * current loadout in PlayerStoreProfile is the state they share, and it decides whether a weapon
 * or skin counts as equipped.
 */
#include "game/economy/loadout/stuff_manager.h"

#include "engine/reflect/description.h"
#include "game/actors/loadout/player_store_profile.h"
#include "game/economy/garage/garage_manager.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/loadout/player_ability_manager.h"
#include "game/economy/outfit/skin_items.h"
#include "game/economy/power_ups/game_item_power_up.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/stats/upgrade_list.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/world/respawn/object_respawner.h"

namespace game {
namespace {

engine::RunState<std::vector<Ref<GameItemPowerUp>>> activePowerUps;

WeaponController& PlayersWeapons() {
    return *PlayerManager::Instance()->DefaultWeaponController;
}

}  // namespace

ENGINE_TYPE(StuffManager);

std::vector<Ref<GameItemPowerUp>>& StuffManager::ActivePowerUps() {
    return *activePowerUps;
}

// The loadout has to be loaded before EquipAll, which reads the weapons and skins from it.
void StuffManager::Init() {
    instance = this;
    PlayerStoreProfile::LoadLoadout();
    EquipAll();
}

void StuffManager::EquipAll() {
    if (!PlayerManager::Instance()->DefaultStuffHelper) return;
    EquipStoredWeapons(PlayersWeapons());
    for (const int id : PlayerStoreProfile::CurrentLoadout().GetEquipedSkinIDs()) {
        // Passing true holds back the redraw for each skin; a single RedrawOutfit follows the
        // loop.
        if (const auto skin = ItemsManager::Instance()->GetItem(id).As<GameItemSkin>()) EquipSkin(*skin, true);
    }
    RedrawOutfit();
    RefreshStats();
}

void StuffManager::OnCreate() {
    // The manager that the game finds equips the stored weapons on whichever model the player switches to.
    PlayerManager::Switched().Add(this, [this](WeaponController& weapons) {
        if (Instance() == this) EquipStoredWeapons(weapons);
    });
}

void StuffManager::EquipStoredWeapons(WeaponController& weapons) {
    // A copy, since equipping writes the loadout.
    const Loadout saved = PlayerStoreProfile::CurrentLoadout();
    for (const auto& [key, id] : saved.Weapons) {
        const auto weapon = ItemsManager::Instance()->GetItem(id).As<GameItemWeapon>();
        const auto slot = Loadout::WeaponSlotFromKey(key);
        // Entries whose id gives no weapon, or whose key names no weapon slot, are passed over.
        if (weapon && slot) weapons.EquipWeapon(*weapon, *slot, false);
    }
}

// A Type with no name, or one that the item's class does not answer to, is logged and not carried
// out. The refresh and the save run in those cases too.
void StuffManager::EquipItem(GameItem& item, bool equipOnly) {
    if (const auto kind = GameItem::KindName(item.Type); !kind) {
        Log::Error("Unknown item type");
    } else if (!item.IsOfKind(item.Type)) {
        Log::Warning("Trying to proceed unknown item as {}.", *kind);
    } else {
        item.Proceed(*this, equipOnly);
    }
    RefreshStats();
    PlayerStoreProfile::SaveLoadout();
}

bool StuffManager::CanEquipInstantly(const GameItem& item, bool onBuy) {
    if (item.Type == ItemsTypes::Clothes || item.Type == ItemsTypes::Accessory) return true;
    const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item);
    // A weapon being bought passes even with no free slot; otherwise a slot that fits must be
    // empty.
    return item.Type == ItemsTypes::Weapon && weapon && (onBuy || FreeWeaponSlotFor(*weapon) >= 0);
}

// Where the state lives depends on the class: power-ups have a flag, abilities their slots and
// vehicles the garage's respawner. Weapons and skins fall through to the loadout.
bool StuffManager::AlredyEquiped(const GameItem& item) {
    if (const auto* powerUp = dynamic_cast<const GameItemPowerUp*>(&item)) return powerUp->isActive;
    if (const auto* ability = dynamic_cast<const GameItemAbility*>(&item))
        return PlayerAbilityManager::IsAbilityAdded(*ability);
    if (const auto* vehicle = dynamic_cast<const GameItemVehicle*>(&item)) {
        return GarageManager::Instance()->MainRespawner->ObjectPrefab == vehicle->VehiclePrefab;
    }
    return SlotKeyOf(item).has_value();
}

std::optional<std::string> StuffManager::SlotKeyOf(const GameItem& item) {
    const Loadout& loadout = PlayerStoreProfile::CurrentLoadout();
    for (const auto* slots : {&loadout.Weapons, &loadout.Skin}) {
        for (const auto& [key, id] : *slots) {
            if (id == item.ID) return key;
        }
    }
    return std::nullopt;
}

void StuffManager::EquipWeapon(const GameItemWeapon& weaponItem, int slotIndex, bool equipOnly) {
    if (const auto key = SlotKeyOf(weaponItem); key && !equipOnly) {
        // SlotKeyOf returned a copy of the key, so it can still be compared after the weapon has
        // left its slot. A weapon in slot 1 asked for slot 1 ends up off; asked for slot 2, it
        // moves there.
        UnequipWeapon(*key);
        if (Loadout::WeaponSlotFromKey(*key) == slotIndex) return;
    }
    PlayersWeapons().EquipWeapon(weaponItem, slotIndex, false);
}

void StuffManager::UnequipWeapon(const std::string& slotKey) {
    if (const auto slot = Loadout::WeaponSlotFromKey(slotKey)) PlayersWeapons().UnEquipWeapon(*slot);
}

bool StuffManager::WeaponSlotIsEmpty(int slotIndex) {
    return PlayersWeapons().WeaponSlotIsEmpty(slotIndex);
}

int StuffManager::FreeWeaponSlotFor(const GameItemWeapon& weaponItem) {
    return PlayersWeapons().WeaponSet.GetEmptySlotOfTypeInt(WeaponController::GetTargetSlot(*weaponItem.Weapon));
}

void StuffManager::RefreshStats() {
    Player& player = *PlayerManager::Instance()->Player;
    // The bonuses are worked out first, so that UpdateStats runs on the new values.
    CalculateBonusStats(*player.stats.upgradeValues);
    player.UpdateStats(false);
}

}  // namespace game
