#pragma once

#include <optional>

#include "game/actors/combat/attack_state.h"
#include "game/actors/combat/weapon_types.h"
#include "game/prelude.h"

namespace game {

class HitEntity;

/// The weapons in a body's hands, as the body sees them; the weapons' own controller holds them.
class IWeaponHolder {
public:
    virtual WeaponArchetype HeldArchetype() const = 0;
    /// None while the weapon in hand is not a gun.
    virtual RangedWeaponType HeldRangedType() const = 0;
    /// Also true of a weapon that needs no ammunition.
    virtual bool HeldWeaponHasAmmo() const = 0;
    /// Empty while the weapon in hand is not a gun.
    virtual std::optional<AmmoTypes> HeldAmmoType() const = 0;
    virtual bool ActivateWeaponByType(WeaponArchetype weapArchetype) = 0;
    /// Takes out the fists, unless they are in hand already.
    virtual void PutWeaponAway() = 0;
    virtual void Attack() = 0;
    virtual void Attack(Ref<HitEntity> entity) = 0;
    virtual void Attack(Vec3 direction) = 0;
    virtual void CheckReloadOnWakeUp() const = 0;
    /// What the weapon in hand would do this step, given whether an attack is asked for.
    virtual AttackState AttackStateFor(bool attack) const = 0;

protected:
    ~IWeaponHolder() = default;
};

}  // namespace game
