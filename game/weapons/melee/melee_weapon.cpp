/*
 * Runs melee swings: picks one, times its damage trigger and scales both delay and swing with the
 * holder's attack speed. GetMeleeAttackState offers a random swing, whose state comes back through
 * MeleeAttack once the animation has begun. MeleeAttack starts the cooldown and a Swing routine
 * that opens and closes the trigger. Init must come before the first swing, since it ties the
 * triggers to this weapon and its holder.
 */
#include "game/weapons/melee/melee_weapon.h"

#include "engine/reflect/description.h"
#include "game/actors/body/hero.h"
#include "game/actors/damage/hit_entity.h"
#include "game/player/entity_manager.h"
#include "game/weapons/melee/melee_damage_trigger.h"

namespace game {
namespace {

/// The share of a swing that passes before it can hit.
constexpr float kWindUp = 0.2f;

}  // namespace

ENGINE_TYPE(MeleeWeapon);

void MeleeWeapon::MeleeAnim::Describe(Description<MeleeAnim>& type) {
    type.Field("AnimationState", &MeleeAnim::AnimationState)
        .Field("DamageTrigger", &MeleeAnim::DamageTrigger)
        .Field("AnimationLength", &MeleeAnim::AnimationLength);
}

void MeleeWeapon::Describe(Description<MeleeWeapon>& type) {
    type.Extends<Weapon>()
        .Field("MeleeType", &MeleeWeapon::MeleeType)
        .Field("MeleeAnimations", &MeleeWeapon::MeleeAnimations);
}

void MeleeWeapon::OnStart() {
    Weapon::OnStart();
    Archetype = WeaponArchetype::Melee;
    // Kept before UpdateDelay overwrites AttackDelay, so that each later change of speed starts
    // from the unscaled delay and does not add to the last one.
    baseDelay = AttackDelay;
    if (hero) {
        meleeWeaponPlayerAttackSpeed = hero->Stat(StatsList::MeleeWeaponAttackSpeed);
        UpdateDelay(meleeWeaponPlayerAttackSpeed);
    }
}

void MeleeWeapon::Init() {
    Weapon::Init();
    for (const MeleeAnim& animation : MeleeAnimations) animation.DamageTrigger->Init(*this);
    // Comes after the triggers know their holder. It activates their objects but leaves the
    // colliders closed until a swing opens them.
    DamageTriggerActivator(true);
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState() const {
    // On cooldown the answer is Idle; a weapon without animations gives None.
    if (IsOnCooldown()) return MeleeAttackState::Idle;
    return MeleeAnimations.empty() ? MeleeAttackState::None : Random().Pick(MeleeAnimations).AnimationState;
}

void MeleeWeapon::MeleeAttack(int attackState) {
    if (!IsLive()) return;
    for (const MeleeAnim& animation : MeleeAnimations) {
        // A state that no animation has starts nothing, neither cooldown nor sound.
        if (static_cast<int>(animation.AnimationState) != attackState) continue;
        lastAttackTime = Time::Now();
        StartRoutine(Swing(animation.DamageTrigger, animation.AnimationLength / attackSpeed_));
        PerformAttackEvent(*this);
    }
}

// An animation of 1 second at speed 2 gives 0.5 seconds: the trigger opens after 0.1 and closes
// 0.4 later.
Routine MeleeWeapon::Swing(Ref<MeleeDamageTrigger> trigger, float seconds) {
    co_await engine::Seconds(seconds * kWindUp);
    trigger->SetAttackStatus(true);
    co_await engine::Seconds(seconds * (1 - kWindUp));
    trigger->SetAttackStatus(false);
}

// A swing that is cut short would leave its trigger open.
void MeleeWeapon::OnDisable() {
    for (const MeleeAnim& animation : MeleeAnimations) {
        if (animation.DamageTrigger) animation.DamageTrigger->SetAttackStatus(false);
    }
}

void MeleeWeapon::DamageTriggerActivator(bool activate) {
    for (const MeleeAnim& animation : MeleeAnimations) {
        // Closed whichever way the object is switched, so an activated trigger cannot hit before a
        // swing.
        animation.DamageTrigger->SetAttackStatus(false);
        animation.DamageTrigger->Host().SetActive(activate);
    }
}

void MeleeWeapon::UpdateStats(const IHero& holder) {
    const float speed = holder.Stat(StatsList::MeleeWeaponAttackSpeed);
    // The speed only ever rises: after 1.2, a stat of 1.5 is taken and one of 1.1 is ignored.
    if (speed <= meleeWeaponPlayerAttackSpeed) return;
    meleeWeaponPlayerAttackSpeed = speed;
    UpdateDelay(speed);
}

void MeleeWeapon::UpdateDelay(float attackSpeed) {
    // Keeps the divisions here and in MeleeAttack away from zero and negative speeds. With a
    // baseDelay of 1.2, a speed of 1.5 gives a delay of 0.8.
    if (baseDelay <= 0 || attackSpeed <= 0) return;
    attackSpeed_ = attackSpeed;
    AttackDelay = baseDelay / attackSpeed;
}

void MeleeWeapon::HitAlarm() const {
    if (hero) EntityManager::Instance()->OverallAlarm(WeaponOwner, {}, Host().Position(), AlarmRange);
}

}  // namespace game
