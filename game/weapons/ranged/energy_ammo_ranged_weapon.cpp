/*
 * Counts a hero's shots in stamina and anyone else's in the stored cartridge. The state query and
 * the ammo changes both build on that count.
 */
#include "game/weapons/ranged/energy_ammo_ranged_weapon.h"

#include "engine/reflect/description.h"
#include "game/actors/body/hero.h"
#include "game/actors/damage/hit_entity.h"
#include "game/actors/stats/character_stat.h"

namespace game {

ENGINE_TYPE(EnergyAmmoRangedWeapon);

void EnergyAmmoRangedWeapon::Describe(Description<EnergyAmmoRangedWeapon>& type) {
    type.Extends<RangedWeapon>().Field("EnergyPerShot", &EnergyAmmoRangedWeapon::EnergyPerShot);
}

RangedAttackState EnergyAmmoRangedWeapon::GetRangedAttackState() {
    if (const RangedAttackState hindrance = Hindrance(); hindrance != RangedAttackState::None) return hindrance;
    // An empty gun answers Idle without calling CheckRecharge, so no recharge begins here.
    return IsCartridgeEmpty() ? RangedAttackState::Idle : RangedAttackState::Shoot;
}

int EnergyAmmoRangedWeapon::AmmoInCartridgeCount() const {
    return hero ? ShotsInStamina(EnergyPerShot) : ammoInCartridgeCount;
}

void EnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    // Gains, and changes while the gun has no owner, go to the stored count: without a hero, 8 and
    // -1 make 7.
    if (amount >= 0 || !WeaponOwner) {
        ammoInCartridgeCount = AmmoInCartridgeCount() + amount;
    } else if (hero) {
        hero->Stamina().SetAmount(-EnergyPerShot);
    }
    AmmoChangedEvent(*this);
}

}  // namespace game
