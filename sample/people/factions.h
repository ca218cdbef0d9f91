#pragma once

#include "game/core/channels/game_event.h"
#include "sample/prelude.h"

namespace sample {

/// Raised whenever one of the player's relations changes.
GameEvent& RelationChangedChannel();

/// Adds the FactionsManager: the police protect civilians and each other, and the gang is at war with them and with
/// the player.
void AddFactions(Object& parent);

}  // namespace sample
