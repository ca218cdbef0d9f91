// What a human does with the weapon in its hand.

#include "game/actors/body/human.h"

namespace game {

WeaponArchetype Human::GetWeaponType() const {
    // A body without a weapon holder counts as fighting with bare hands.
    return weapons ? weapons->HeldArchetype() : WeaponArchetype::Melee;
}

RangedWeaponType Human::GetRangedWeaponType() const {
    // Needs a holder, as do the attacks, the ammo check and the weapon change:
    // InitializationWithoutHPAndAnimator must have found one first.
    return weapons->HeldRangedType();
}

bool Human::ChangeTypeOfWeapon(WeaponArchetype archetype) {
    return weapons->ActivateWeaponByType(archetype);
}

bool Human::CheckWeaponAmmoExist() const {
    return weapons->HeldWeaponHasAmmo();
}

void Human::Attack() {
    weapons->Attack();
}

void Human::Attack(Ref<HitEntity> target) {
    weapons->Attack(target);
}

void Human::Attack(Vec3 direction) {
    weapons->Attack(direction);
}

void Human::CheckReloadOnWakeUp() {
    // Tolerates a body that has no holder, so a wake-up may call it for any human.
    if (weapons) weapons->CheckReloadOnWakeUp();
}

AttackState Human::UpdateAttackState(bool attack) const {
    return weapons->AttackStateFor(attack);
}

}  // namespace game
