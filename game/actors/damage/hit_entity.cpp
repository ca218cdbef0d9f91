/*
 * Carries a damageable object through its lives: set up, hit, killed, resurrected. OnHit reduces
 * the damage by defence, records the hit, changes health and, when that runs out, reports the kill
 * before OnDie marks the death and tells the listeners. Die uses the same path with a flag that
 * skips absorption.
 */
#include "game/actors/damage/hit_entity.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/actors/damage/hit_effects.h"
#include "game/events/event_sink.h"
#include "game/events/job_tally.h"
#include "game/events/tutorial_gate.h"
#include "game/player/entity_manager.h"

namespace game {

ENGINE_TYPE(HitEntity);

void HitEntity::Describe(Description<HitEntity>& type) {
    type.Field("Faction", &HitEntity::Faction)
        .Field("MainCollider", &HitEntity::MainCollider)
        .Field("HitEffect", &HitEntity::HitEffect)
        .Field("Immortal", &HitEntity::Immortal)
        .Field("Health", &HitEntity::Health)
        .Field("Defence", &HitEntity::Defence)
        .Field("ExperienceForAKill", &HitEntity::ExperienceForAKill)
        .Field("NpcShootVectorOffset", &HitEntity::NpcShootVectorOffset)
        .Field("IsDebug", &HitEntity::IsDebug)
        .Method("OnDieEventCaller", &HitEntity::OnDieEventCaller);
}

void HitEntity::Initialization(bool setUpHealth, bool registerInManager) {
    // Assigning to the base part alone resets the life flags and leaves health, faction and the
    // other fields as they are.
    static_cast<LifeState&>(*this) = {};
    DiedEvent.Clear();
    if (setUpHealth) Health.Setup();
    if (registerInManager) EntityManager::Instance()->Register(*this);
    // A pooled body taken again must not be thrown, credited or blamed for its last life's final blow.
    ForgetLastHit();
}

// Unlike Initialization, this keeps the last hit's record and the listeners of DiedEvent.
void HitEntity::Resurrect(bool registerInManager) {
    if (!Dead) return;
    Health.Setup();
    Dead = false;
    if (registerInManager) EntityManager::Instance()->Register(*this);
    ResurrectedEvent.Raise();
}

void HitEntity::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                      float defenceReduction) {
    // The flag is read and cleared in one step, so a further hit set off by this one's events
    // counts as an ordinary hit.
    const bool unavoidable = std::exchange(isExecution_, false);
    if (Dead) return;

    // Defence 0.5 against a reduction of 0.2 takes 30 off a hit of 100 and leaves 70. The floor of
    // 0 keeps a reduction larger than the defence from adding damage.
    damage -= std::max(Defence.GetValue(damageType) - defenceReduction, 0.0f) * damage;
    LastHitVector = hitVector;
    LastHitOwner = owner;
    LastDamage = damage;
    LastDamageType = damageType;

    if (!Immortal) {
        if (unavoidable || !Absorbs(damageType, damage)) Health.Change(-damage);
        OnHitEvent.Raise(owner);
        // A health kit is asked for only once health is gone; if it answers yes, the kill is
        // neither reported nor carried out, but DamageEvent still follows.
        if (Health.Current <= 0 && !UsedHealthKit(damageType)) {
            ReportKill(damageType);
            OnDie();
        }
        DamageEvent.Raise(damage, owner);
    }
    SpecifficEffect(hitPos);
}

void HitEntity::Die(Ref<HitEntity> lastHitOwner) {
    isExecution_ = true;
    // Twice the health, so that only a defence of more than a half can stand it.
    OnHit(DamageType::Instant, lastHitOwner, Health.Current * 2, {}, {}, 0);
    isExecution_ = false;
}

bool HitEntity::OnHealthPickUp(float hp) {
    if (!Dead && Health.Current < Health.Max) Health.Change(hp);
    return false;
}

void HitEntity::SpecifficEffect(Vec3 hitPos) {
    if (HitEffect == HitEffectType::Blood && BloodHitEffect::instance) BloodHitEffect::instance->Emit(hitPos);
    if (HitEffect == HitEffectType::Sparks && SparksHitEffect::instance) SparksHitEffect::instance->Emit(hitPos);
}

void HitEntity::ReportKill(DamageType damageType) {
    if (Host().Find<IsNpcTutorial>() && !TutorialGate::Instance()->TutorialFinished()) {
        EventSink::Instance()->Event.AttackTutorialNpcEvent();
    }
    const auto counts = [](const Ref<HitEntity>& entity) { return entity->CountsAsAKill(); };
    if (IJobTally::instance && std::ranges::all_of(Host().FindAll<HitEntity>(), counts)) {
        IJobTally::instance->ProcessChangingJob("Kill", engine::EnumName(damageType));
    }
}

void HitEntity::OnDie() {
    // Dead is set before anyone is told, so a listener that strikes this body again is turned away
    // in OnHit, and a second call does nothing.
    if (std::exchange(Dead, true)) return;
    EntityManager::Instance()->OnDeath(*this);
    DiedEvent.Raise();
    if (const auto events = EventSink::instance) {
        events->Event.NpcKilledEvent(Host().Position(), Faction, this, LastHitOwner);
    }
}

}  // namespace game
