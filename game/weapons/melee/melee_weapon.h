#pragma once

#include <vector>

#include "game/actors/combat/attack_state.h"
#include "game/weapons/weapon.h"

namespace game {

class MeleeDamageTrigger;

/// A weapon whose attacks are animations. When one begins, it opens that animation's damage trigger for the swing.
class MeleeWeapon : public Weapon {
public:
    using MeleeWeaponType = game::MeleeWeaponType;
    static constexpr float AlarmRange = 5;

    struct MeleeAnim {
        MeleeAttackState AnimationState = MeleeAttackState::PunchLeft1;
        Ref<MeleeDamageTrigger> DamageTrigger;
        float AnimationLength = 0;  ///< seconds, at an attack speed of 1

        static void Describe(Description<MeleeAnim>& type);
    };

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;

    void Init() override;
    void DeInit() override { DamageTriggerActivator(false); }

    // The animation attacks, through MeleeAttack.
    void Attack(HitEntity&) override {}
    void Attack(HitEntity&, Vec3) override {}
    void Attack(HitEntity&, Ref<HitEntity>) override {}

    /// One of its animations at random; Idle during the cooldown, and None when it has none.
    MeleeAttackState GetMeleeAttackState() const;
    /// Begins the swing of the animation with that number.
    void MeleeAttack(int attackState);

    /// Closes the triggers, and switches their objects.
    void DamageTriggerActivator(bool activate);
    /// Takes the player's attack speed if it has risen.
    void UpdateStats(const IHero& holder);
    void UpdateDelay(float attackSpeed);
    void SetDamage(float newDamage) { Damage = newDamage; }
    void HitAlarm() const;

    static void Describe(Description<MeleeWeapon>& type);

private:
    void OnStart() override;
    void OnDisable() override;
    Routine Swing(Ref<MeleeDamageTrigger> trigger, float seconds);

    float meleeWeaponPlayerAttackSpeed = 1;
    float attackSpeed_ = 1;  ///< that the delay and the swings are scaled by
    float baseDelay = 0;     ///< AttackDelay at an attack speed of 1; known once it has started
};

}  // namespace game
