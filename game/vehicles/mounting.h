#pragma once

#include "game/prelude.h"

namespace game {

/// Takes an instance from the pool and puts it at the parent's origin.
Object& MountFromPool(Object& prefab, Object& parent);

}  // namespace game
