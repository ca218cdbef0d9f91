#include "game/weapons/ranged/energy_ammo_ranged_weapon.h"

#include "engine/reflect/description.h"
#include "game/player/player.h"

namespace game {

ENGINE_TYPE(EnergyAmmoRangedWeapon);

void EnergyAmmoRangedWeapon::Describe(Description<EnergyAmmoRangedWeapon>& type) {
    type.Extends<RangedWeapon>().Field("EnergyPerShot", &EnergyAmmoRangedWeapon::EnergyPerShot);
}

RangedAttackState EnergyAmmoRangedWeapon::GetRangedAttackState() {
    if (const RangedAttackState hindrance = Hindrance(); hindrance != RangedAttackState::None) return hindrance;
    return IsCartridgeEmpty() ? RangedAttackState::Idle : RangedAttackState::Shoot;
}

int EnergyAmmoRangedWeapon::AmmoInCartridgeCount() const {
    return player ? ShotsInStamina(EnergyPerShot) : ammoInCartridgeCount;
}

void EnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    if (amount >= 0 || !WeaponOwner) {
        ammoInCartridgeCount = AmmoInCartridgeCount() + amount;
    } else if (player) {
        player->stats.stamina.SetAmount(-EnergyPerShot);
    }
    AmmoChangedEvent(*this);
}

}  // namespace game
