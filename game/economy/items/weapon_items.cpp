/*
 * Weapons fold their damage and attack delay into two shared best figures as they initialise, and
 * choose what equipping them means from the loadout, the shop and the free slots. Slot changes go
 * through StuffManager. Ammunition leaves the slots alone and hands both its setup and its use to
 * AmmoManager.
 */
#include "game/economy/items/weapon_items.h"

#include "engine/reflect/description.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

engine::RunState<float> greatestDamage;
engine::RunState<float> shortestDelay;  // 0 until a weapon has set it

}  // namespace

ENGINE_TYPE(GameItemWeapon);
ENGINE_TYPE(GameItemAmmo);

void GameItemWeapon::Describe(Description<GameItemWeapon>& type) {
    type.Extends<GameItem>().Field("Weapon", &GameItemWeapon::Weapon);
}

float GameItemWeapon::maxDamage() {
    return *greatestDamage;
}

float GameItemWeapon::minAttackDelay() {
    return *shortestDelay;
}

// The cap applies to the running maximum: after weapons of 120 and 450 damage the figure is 300,
// the limit.
void GameItemWeapon::Init() {
    *greatestDamage = std::min(std::max(*greatestDamage, Weapon->Damage), DamageLimit);
    // Without the test for 0, no positive delay could replace the starting value.
    if (*shortestDelay == 0 || Weapon->AttackDelay < *shortestDelay) *shortestDelay = Weapon->AttackDelay;
}

bool GameItemWeapon::SameParametrWithOther(Parameters parametrs) const {
    return StartsWith(parametrs, Weapon);
}

void GameItemWeapon::Proceed(StuffManager& stuff, bool equipOnly) {
    // A weapon already in a slot ends here even with equipOnly, so that such a call changes
    // nothing.
    if (const auto key = StuffManager::SlotKeyOf(*this)) {
        if (!equipOnly) stuff.UnequipWeapon(*key);
    } else if (ShopManager::Instance()->IsOpen()) {
        ShopManager::Instance()->OpenDialogPanel(*this);
    } else if (const int slot = StuffManager::FreeWeaponSlotFor(*this); slot >= 0) {
        stuff.EquipWeapon(*this, slot, true);
    }
}

void GameItemAmmo::Describe(Description<GameItemAmmo>& type) {
    type.Extends<GameItem>().Field("AmmoType", &GameItemAmmo::AmmoType).Field("ammoPrefab", &GameItemAmmo::ammoPrefab);
}

void GameItemAmmo::Init() {
    AmmoManager::Instance()->CreateContainer(*this);
}

void GameItemAmmo::Proceed(StuffManager& /*stuff*/, bool /*equipOnly*/) {
    AmmoManager::Instance()->UpdateAmmo(AmmoType);
}

}  // namespace game
