#include "game/economy/loadout/stuff_manager.h"

#include "engine/reflect/description.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/loadout/player_store_profile.h"
#include "game/economy/outfit/skin_items.h"
#include "game/economy/power_ups/game_item_power_up.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/stats/level_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/stats/upgrade_list.h"
#include "game/player/superpowers/player_ability_manager.h"
#include "game/vehicles/garage/garage_manager.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/world/respawn/object_respawner.h"

namespace game {
namespace {

engine::RunState<std::vector<Ref<GameItemPowerUp>>> activePowerUps;

WeaponController& PlayersWeapons() {
    return *PlayerManager::Instance()->DefaultWeaponController;
}

/// -1 when the player has no room for it.
int FreeSlotFor(const GameItemWeapon& item) {
    return PlayersWeapons().WeaponSet.GetEmptySlotOfTypeInt(WeaponController::GetTargetSlot(*item.Weapon));
}

/// The item as the class that its kind calls for; empty, with a warning, when it is of another.
template <class T>
Ref<T> Expect(GameItem& item, std::string_view kind) {
    const Ref<T> typed = dynamic_cast<T*>(&item);
    if (!typed) Log::Warning("Trying to proceed unknown item as {}.", kind);
    return typed;
}

}  // namespace

ENGINE_TYPE(StuffManager);

std::vector<Ref<GameItemPowerUp>>& StuffManager::ActivePowerUps() {
    return *activePowerUps;
}

void StuffManager::Init() {
    instance = this;
    PlayerStoreProfile::LoadLoadout();
    EquipAll();
}

void StuffManager::EquipAll() {
    if (!PlayerManager::Instance()->DefaultStuffHelper) return;
    EquipStoredWeapons(PlayersWeapons());
    for (const int id : PlayerStoreProfile::CurrentLoadout().GetEquipedSkinIDs()) {
        if (const auto skin = ItemsManager::Instance()->GetItem(id).As<GameItemSkin>()) EquipSkin(*skin, true);
    }
    RedrawOutfit();
    RefreshStats();
}

void StuffManager::EquipStoredWeapons(WeaponController& weapons) {
    // A copy, since equipping writes the loadout.
    const Loadout saved = PlayerStoreProfile::CurrentLoadout();
    for (const auto& [key, id] : saved.Weapons) {
        const auto weapon = ItemsManager::Instance()->GetItem(id).As<GameItemWeapon>();
        const auto slot = Loadout::WeaponSlotFromKey(key);
        if (weapon && slot) weapons.EquipWeapon(*weapon, *slot, false);
    }
}

void StuffManager::EquipItem(GameItem& item, bool equipOnly) {
    Proceed(item, equipOnly);
    RefreshStats();
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::Proceed(GameItem& item, bool equipOnly) {
    switch (item.Type) {
        case ItemsTypes::Weapon:
            if (const auto weapon = Expect<GameItemWeapon>(item, "weapon")) ProceedWeapon(*weapon, equipOnly);
            break;
        case ItemsTypes::PatronContainer:
            if (const auto ammo = Expect<GameItemAmmo>(item, "ammo"))
                AmmoManager::Instance()->UpdateAmmo(ammo->AmmoType);
            break;
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
            if (const auto skin = Expect<GameItemSkin>(item, "skin")) {
                AlredyEquiped(item) && !equipOnly ? UnequipSkin(*skin, true, false) : EquipSkin(*skin, false);
            }
            break;
        case ItemsTypes::Ability:
            if (const auto ability = Expect<GameItemAbility>(item, "ability")) {
                AlredyEquiped(item) ? UnequipAbility(*ability, true) : ShopManager::Instance()->OpenDialogPanel(item);
            }
            break;
        case ItemsTypes::Pack:
            if (const auto pack = Expect<GameItemPack>(item, "ItemPack")) {
                for (const Ref<GameItem>& packed : pack->PackedItems) ShopManager::Instance()->Give(*packed, false);
            }
            break;
        case ItemsTypes::Bonus:
        case ItemsTypes::Money:
            if (const auto bonus = Expect<GameItemBonus>(item, "bonus")) ProceedBonus(*bonus);
            break;
        case ItemsTypes::PowerUp:
            if (const auto powerUp = Expect<GameItemPowerUp>(item, "PowerUp")) {
                powerUp->isActive ? powerUp->Deactivate() : powerUp->Activate();
            }
            break;
        case ItemsTypes::Vehicle:
            if (const auto vehicle = Expect<GameItemVehicle>(item, "vehicle"))
                GarageManager::Instance()->SetVehicle(*vehicle);
            break;
        case ItemsTypes::HealthKit: Expect<GameItemHealth>(item, "health"); break;
        case ItemsTypes::BodyArmor: Expect<GameItemBodyArmor>(item, "body armor"); break;
        case ItemsTypes::Skill: Expect<GameItemSkill>(item, "skin"); break;
        default: Log::Error("Unknown item type");
    }
}

void StuffManager::ProceedWeapon(GameItemWeapon& weaponItem, bool equipOnly) {
    if (const auto key = SlotKeyOf(weaponItem)) {
        if (!equipOnly) UnequipWeapon(*key);
    } else if (ShopManager::Instance()->IsOpen()) {
        ShopManager::Instance()->OpenDialogPanel(weaponItem);
    } else if (const int slot = FreeSlotFor(weaponItem); slot >= 0) {
        PlayersWeapons().EquipWeapon(weaponItem, slot, false);
    }
}

void StuffManager::ProceedBonus(const GameItemBonus& bonus) {
    switch (bonus.BonusType) {
        case BonusTypes::EXP: return LevelManager::Instance()->AddExperience(bonus.BonusValue, false);
        case BonusTypes::Money: return PlayerInfoManager::Add(PlayerInfoType::Money, bonus.BonusValue);
        case BonusTypes::VIP:
            return PlayerInfoManager::SetVipLevel(std::max(PlayerInfoManager::VipLevel(), bonus.BonusValue));
        case BonusTypes::WeaponSlot: return;
    }
}

bool StuffManager::CanEquipInstantly(const GameItem& item, bool onBuy) {
    if (item.Type == ItemsTypes::Clothes || item.Type == ItemsTypes::Accessory) return true;
    const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item);
    return item.Type == ItemsTypes::Weapon && weapon && (onBuy || FreeSlotFor(*weapon) >= 0);
}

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

void StuffManager::RefreshStats() {
    Player& player = *PlayerManager::Instance()->Player;
    CalculateBonusStats(*player.stats.upgradeValues);
    player.UpdateStats(false);
}

}  // namespace game
