#pragma once

#include "game/core/shell/constants.h"

namespace game {

/// What the app remembers across scene loads.
struct MApplication {
    int CurrentLevel = 1;
    /// Set when a level is chosen from the list, and taken by the next game scene: without it the game is free play.
    bool LevelChosen = false;
    /// A request to the next load of the menu.
    Constants::MenuState MenuState = Constants::MenuState::None;

    static MApplication& Instance();
};

}  // namespace game
