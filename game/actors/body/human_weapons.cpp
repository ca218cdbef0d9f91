// What a human does with the weapon in its hand.

#include "game/actors/body/human.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/melee/melee_weapon.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game {

WeaponArchetype Human::GetWeaponType() const {
    return weaponController ? weaponController->CurrentWeapon()->Archetype : WeaponArchetype::Melee;
}

RangedWeaponType Human::GetRangedWeaponType() const {
    const auto gun = weaponController->CurrentWeapon().As<RangedWeapon>();
    return gun ? gun->RangedWeaponType : RangedWeaponType::None;
}

bool Human::ChangeTypeOfWeapon(WeaponArchetype archetype) {
    return weaponController->ActivateWeaponByType(archetype);
}

bool Human::CheckWeaponAmmoExist() const {
    const auto gun = weaponController->CurrentWeapon().As<RangedWeapon>();
    return !gun || gun->AmmoCount() > 0;
}

void Human::Attack() {
    weaponController->Attack();
}

void Human::Attack(Ref<HitEntity> target) {
    weaponController->Attack(target);
}

void Human::Attack(Vec3 direction) {
    weaponController->Attack(direction);
}

void Human::CheckReloadOnWakeUp() {
    if (weaponController) weaponController->CheckReloadOnWakeUp();
}

AttackState Human::UpdateAttackState(bool attack) const {
    AttackState state{.RangedWeaponType = GetRangedWeaponType()};
    if (!attack) return state;

    const Ref<Weapon> weapon = weaponController->CurrentWeapon();
    if (const auto gun = weapon.As<RangedWeapon>()) {
        state.RangedAttackState = gun->GetRangedAttackState();
        state.CanAttack = state.RangedAttackState == RangedAttackState::Shoot;
        state.Aim = true;
    } else if (const auto melee = weapon.As<MeleeWeapon>()) {
        const bool resting = melee->IsOnCooldown();
        state.MeleeWeaponType = melee->MeleeType;
        state.MeleeAttackState = resting ? MeleeAttackState::Idle : melee->GetMeleeAttackState();
        state.CanAttack = state.MeleeAttackState > MeleeAttackState::Idle;
        state.Aim = resting || state.CanAttack;
    }
    return state;
}

}  // namespace game
