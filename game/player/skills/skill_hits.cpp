/*
 * Turns a touched collider into a victim, which is empty when nothing damageable is found or when
 * the entity's object also carries a Player, and strikes it from its own position and forward.
 */
#include "game/player/skills/skill_hits.h"

#include "engine/physics/collider.h"
#include "game/actors/damage/body_part_damage_reciever.h"
#include "game/player/player.h"

namespace game {

Ref<HitEntity> SkillVictimOf(const engine::Collider& collider) {
    const Ref<HitEntity> entity = WholeOf(collider.Host().Find<HitEntity>());
    if (!entity || entity->Host().Find<Player>()) return {};
    return entity;
}

void HitBySkill(HitEntity& victim, DamageType type, float damage) {
    victim.OnHit(type, victim, damage, victim.Host().Position(), victim.Host().Forward(), 0);
}

}  // namespace game
