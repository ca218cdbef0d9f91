#pragma once

#include <string>

#include "engine/math/color.h"
#include "game/player/stats/player_info_manager.h"
#include "sample/ui/icons.h"
#include "sample/ui/widgets.h"

namespace sample::ui {

/// Adds the player's bars, wallet and wanted stars, the feed and the world marks to the Game scene, and ties them to
/// the player and the managers, which must be there already.
void AddHudDisplays();

/// Keeps the label showing that counter of the player's.
void AddCounter(engine::Label& label, game::PlayerInfoType type);
/// A pill with the currency's icon and the amount that the player has of it.
void AddPurse(Object& parent, std::string name, Icon icon, engine::Color color, game::PlayerInfoType type,
              const Area& area);

}  // namespace sample::ui
