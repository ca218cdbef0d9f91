/*
 * Holds just the type entry of a component without state or behaviour.
 */
#include "game/npc/ragdoll/ragdoll_mark.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(RagdollMark);

}  // namespace game
