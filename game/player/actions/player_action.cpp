/*
 * Exposes the context's one reference to reflection under the name StuffHelper, so that content
 * can set it.
 */
#include "game/player/actions/player_action.h"

#include "engine/reflect/description.h"
#include "game/economy/outfit/stuff_helper.h"

namespace game {

ENGINE_TYPE(SimplePlayerContext);

void SimplePlayerContext::Describe(Description<SimplePlayerContext>& type) {
    type.Field("StuffHelper", &SimplePlayerContext::StuffHelper);
}

}  // namespace game
