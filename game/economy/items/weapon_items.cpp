#include "game/economy/items/weapon_items.h"

#include "engine/reflect/description.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/weapon.h"

namespace game {

ENGINE_TYPE(GameItemWeapon);
ENGINE_TYPE(GameItemAmmo);

void GameItemWeapon::Describe(Description<GameItemWeapon>& type) {
    type.Extends<GameItem>().Field("Weapon", &GameItemWeapon::Weapon);
}

bool GameItemWeapon::SameParametrWithOther(Parameters parametrs) const {
    return StartsWith(parametrs, Weapon);
}

void GameItemAmmo::Describe(Description<GameItemAmmo>& type) {
    type.Extends<GameItem>().Field("AmmoType", &GameItemAmmo::AmmoType).Field("ammoPrefab", &GameItemAmmo::ammoPrefab);
}

void GameItemAmmo::Init() {
    AmmoManager::Instance()->CreateContainer(*this);
}

}  // namespace game
