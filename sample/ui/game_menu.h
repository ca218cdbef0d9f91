#pragma once

#include "engine/ui/button.h"
#include "game/ui/hud/count_badges.h"
#include "sample/prelude.h"

namespace sample::ui {

/// Adds the Game scene's pause button and the pages behind it. The player must be there already.
void AddGameMenu();

/// A count that slides in at a button's top right corner while it is worth showing.
void AddBadge(Button& button, CountScriptable& counter);

}  // namespace sample::ui
