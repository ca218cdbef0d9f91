#pragma once

#include <string>
#include <vector>

#include "game/actors/combat/weapon_types.h"
#include "game/actors/damage/damage_type.h"
#include "game/prelude.h"

namespace engine {
class SoundClip;
class SoundSource;
class Sprite;
}  // namespace engine

namespace game {

class HitEntity;
class IHero;

/// Anything that attacks, from fists to a tank's launcher. It never decides when: its holder calls `Attack`, hears
/// what happened through the two callbacks, and deals the damage.
///
/// A holder activates the object, calls `Init` and sets the callbacks; it undoes these in reverse to put it away.
class Weapon : public Component {
public:
    using AttackEvent = engine::Callback<Weapon&>;
    /// With the weapon, the attacker, the victim, the hit's point and direction, and the defence that it pierces.
    using DamageEvent = engine::Callback<Weapon&, Ref<HitEntity>, HitEntity&, Vec3, Vec3, float>;

    bool DebugLog = false;
    WeaponArchetype Archetype = WeaponArchetype::Ranged;
    WeaponTypes Type = WeaponTypes::Melee;  ///< decides the kind of slot that it goes into
    AmmoTypes AmmoType = AmmoTypes::mm9;
    WeaponNameList WeaponNameInList = WeaponNameList::Fists;
    std::string Name;
    float AttackDistance = 0;  ///< metres; 0 is as far as the camera sees, or 1 for a melee weapon
    float Damage = 0;          ///< of one hit, pellet or impact
    DamageType WeaponDamageType = DamageType::Bullet;
    float DefenceIgnorence = 0;
    float AttackDelay = 0;  ///< the least seconds between attacks
    Ref<engine::SoundClip> SoundAttack;
    Ref<engine::SoundClip> SoundHit;
    Ref<engine::Sprite> image;
    std::vector<Ref<Object>> WeaponObjects;  ///< its visible parts
    Vec2 AimOffset;                          ///< of the look point while aiming

    AttackEvent PerformAttackEvent;
    DamageEvent InflictDamageEvent;
    /// Wields it, and is credited with its hits.
    Ref<HitEntity> WeaponOwner;

    /// Takes it into use, for the entity above it.
    virtual void Init();
    virtual void DeInit() {}

    /// Along the camera.
    virtual void Attack(HitEntity& owner) = 0;
    virtual void Attack(HitEntity& owner, Vec3 direction) = 0;
    virtual void Attack(HitEntity& owner, Ref<HitEntity> victim) = 0;

    bool IsOnCooldown() const { return Time::Now() - lastAttackTime < AttackDelay; }
    void SetWeaponOwner(Ref<HitEntity> newOwner) { WeaponOwner = newOwner; }

    static void PlaySound(Ref<engine::SoundSource> audioSource, Ref<engine::SoundClip> audioClip);
    void PlayAttackSound(Ref<engine::SoundSource> audioSource) const { PlaySound(audioSource, SoundAttack); }
    void PlayHitSound(Vec3 hitPosition) const;

    static void Describe(Description<Weapon>& type);

protected:
    void OnStart() override;

    Ref<IHero> hero;  ///< the owner, when that is the hero; each Init finds it anew
    /// Game time. It outlasts DeInit, so that putting a weapon away and taking it up again skips no cooldown.
    float lastAttackTime = 0;
};

}  // namespace game
