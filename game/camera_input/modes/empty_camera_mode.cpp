/*
 * Adds no step of its own, so PostUpdate stays empty.
 */
#include "game/camera_input/modes/empty_camera_mode.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(EmptyCameraMode);

}  // namespace game
