#pragma once

#include "game/core/channels/game_event.h"
#include "sample/prelude.h"

namespace game {
class RelationManager;
}

namespace sample {

/// How many wanted stars there are: the HUD shows them and the police have a spawn list for each.
inline constexpr int kWantedStars = 5;

/// The player's relations with every faction, as they change in play.
game::RelationManager& FactionRelations();

/// Raised whenever one of the player's relations changes.
GameEvent& RelationChangedChannel();

/// Adds the FactionsManager: the police protect civilians and each other, and the gang is at war with them and with
/// the player.
void AddFactions(Object& parent);

}  // namespace sample
