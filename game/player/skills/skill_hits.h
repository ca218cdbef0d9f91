// How the energy attacks find their victims.
#pragma once

#include "game/actors/damage/damage_type.h"
#include "game/prelude.h"

namespace engine {
class Collider;
}

namespace game {

class HitEntity;

/// The damageable thing that the collider belongs to, unless that is the player: the skills spare their user.
Ref<HitEntity> SkillVictimOf(const engine::Collider& collider);

/// Deals a skill's hit, in which the victim stands as its own attacker, so that a skill kill earns nothing.
void HitBySkill(HitEntity& victim, DamageType type, float damage);

}  // namespace game
