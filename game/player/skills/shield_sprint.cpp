/*
 * Deals dmg as sprint damage when a collider enters the trigger, provided that the collider's own
 * host has an Entity; other colliders are ignored.
 */
#include "game/player/skills/shield_sprint.h"

#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "game/player/skills/entity.h"

namespace game {

ENGINE_TYPE(ShieldSprint);

void ShieldSprint::Describe(Description<ShieldSprint>& type) {
    type.Field("dmg", &ShieldSprint::dmg);
}

void ShieldSprint::OnTriggerEnter(engine::Collider& other) {
    if (const auto target = other.Host().Find<game::Entity>()) target->Damaged(dmg, TypeDamaged::Sprint, false);
}

}  // namespace game
