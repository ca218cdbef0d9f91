#pragma once

#include "game/prelude.h"

namespace game {

/// Marks the hips of a loose ragdoll, so that explosions and kicks know what it is.
class RagdollMark : public Component {};

}  // namespace game
