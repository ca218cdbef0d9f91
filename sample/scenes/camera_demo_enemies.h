#pragma once

#include "sample/prelude.h"

namespace sample {

/// A zombie that walks, limps or runs at the player, with an animator that takes "Speed", "Injured" and "Die".
Object& ZombieTemplate();
/// A cave worm of four segments that plays its idle, move, attack and dead clips.
Object& WormTemplate();

}  // namespace sample
