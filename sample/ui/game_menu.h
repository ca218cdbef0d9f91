#pragma once

namespace sample::ui {

/// Adds the Game scene's pause button and the pages behind it. The player must be there already.
void AddGameMenu();

}  // namespace sample::ui
