#pragma once

#include "sample/prelude.h"

namespace sample {

/// The player's counters, which last the whole run. Every scene that shows them starts with this.
void AddPlayerCounters();

/// What keeps track of the player's progress: levels, quests and jobs. They come before the hero.
void AddProgressManagers(Object& managers);

/// What sets the hero up, places it, aims for it and brings it back. They come after the hero, the camera and the HUD.
void AddPlayerManagers(Object& hero);

}  // namespace sample
