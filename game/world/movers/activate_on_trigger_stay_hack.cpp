/*
 * Holds just the engine's type declaration, as the handler is empty.
 */
#include "game/world/movers/activate_on_trigger_stay_hack.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(ActivateOnTriggerStayHack);

}  // namespace game
