// What the controller tells the body that holds it.

#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/melee/melee_weapon.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game {

WeaponArchetype WeaponController::HeldArchetype() const {
    // Needs a weapon in hand, unlike the ranged queries below, which also answer for an empty one.
    return currentWeapon->Archetype;
}

RangedWeaponType WeaponController::HeldRangedType() const {
    const auto gun = currentWeapon.As<RangedWeapon>();
    return gun ? gun->RangedWeaponType : RangedWeaponType::None;
}

std::optional<AmmoTypes> WeaponController::HeldAmmoType() const {
    const auto gun = currentWeapon.As<RangedWeapon>();
    return gun ? std::optional(gun->AmmoType) : std::nullopt;
}

bool WeaponController::HeldWeaponHasAmmo() const {
    const auto gun = currentWeapon.As<RangedWeapon>();
    // A melee weapon or an empty hand counts as having ammunition; only a gun that has run out
    // gives false.
    return !gun || gun->AmmoCount() > 0;
}

void WeaponController::PutWeaponAway() {
    // Fists already in hand are not put away and taken out again.
    if (currentWeapon->Host().Name() != FistsName) ActivateFists();
}

AttackState WeaponController::AttackStateFor(bool attack) const {
    AttackState state{.RangedWeaponType = HeldRangedType()};
    // Without a wish to attack, only the ranged type is filled in and the rest keeps its defaults.
    if (!attack) return state;

    if (const auto gun = currentWeapon.As<RangedWeapon>()) {
        state.RangedAttackState = gun->GetRangedAttackState();
        state.CanAttack = state.RangedAttackState == RangedAttackState::Shoot;
        state.Aim = true;
    } else if (const auto melee = currentWeapon.As<MeleeWeapon>()) {
        // During the cooldown the character keeps aiming but cannot attack. Afterwards
        // GetMeleeAttackState picks a swing at random, so it is asked once and CanAttack is worked
        // out from the stored answer.
        const bool resting = melee->IsOnCooldown();
        state.MeleeWeaponType = melee->MeleeType;
        state.MeleeAttackState = resting ? MeleeAttackState::Idle : melee->GetMeleeAttackState();
        state.CanAttack = state.MeleeAttackState > MeleeAttackState::Idle;
        state.Aim = resting || state.CanAttack;
    }
    return state;
}

}  // namespace game
