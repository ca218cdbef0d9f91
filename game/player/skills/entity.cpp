/*
 * Takes damage off a simple health count and leaves the reaction to overridable hooks.
 */
#include "game/player/skills/entity.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(Entity);

void Entity::Describe(Description<Entity>& type) {
    type.Field("health", &Entity::health)
        .Field("orgHealth", &Entity::orgHealth)
        .Field("state", &Entity::state)
        .Field("orgPosition", &Entity::orgPosition);
}

// Health may fall below zero, and the state is not changed here; that is up to the update hooks.
void Entity::Damaged(int dmg, TypeDamaged /*type*/, bool isByTank) {
    if (state == EntityState::Die) return;
    health -= dmg;
    isByTank ? UpdateStateByTank() : UpdateState();
}

}  // namespace game
