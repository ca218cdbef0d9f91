/*
 * Sets up a boss's health from its config, regenerates it while the boss lives and passes its
 * death on to m_DieEvent. It also records each attacker's position and time, which OnHitDecision
 * and ScanDecision read.
 */
#include "game/bosses/body/boss_hit_entity.h"

#include "engine/reflect/description.h"
#include "game/bosses/body/hit_entity_config.h"

namespace game {

ENGINE_TYPE(HitEntityConfig);
ENGINE_TYPE(BossHitEntity);

void HitEntityConfig::Describe(Description<HitEntityConfig>& type) {
    type.Field("m_BaseHp", &HitEntityConfig::m_BaseHp)
        .Field("m_BaseHpRegen", &HitEntityConfig::m_BaseHpRegen)
        .Field("m_BaseDefence", &HitEntityConfig::m_BaseDefence);
}

void BossHitEntity::Describe(Description<BossHitEntity>& type) {
    type.Extends<HitEntity>().Field("m_DieEvent", &BossHitEntity::m_DieEvent);
}

void BossHitEntity::Setup(const HitEntityConfig& config) {
    Health.Max = config.m_BaseHp;
    Health.RegenPerSecond = config.m_BaseHpRegen;
    Defence = config.m_BaseDefence;
    Initialization(true, false);
    // Setup makes this subscription and OnDisable drops it, so a boss that was disabled needs
    // Setup again before its death raises m_DieEvent.
    DiedEvent.AddOnce(this, &BossHitEntity::CaseDieEvent);
}

void BossHitEntity::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // Damage without an owner still counts, but leaves the remembered attacker alone. The position
    // is taken at the moment of the hit and does not follow the attacker.
    if (!owner) return;
    m_ChaserPosition = owner->Host().Position();
    m_LastHitTime = Time::Now();
}

void BossHitEntity::OnDisable() {
    DiedEvent.Remove(this, &BossHitEntity::CaseDieEvent);
}

void BossHitEntity::OnStep() {
    if (!Dead) Health.DoFixedUpdate();
}

}  // namespace game
