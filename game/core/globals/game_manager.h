#pragma once

#include "game/core/bases/found_instance.h"

namespace game {

/// The flags that hold for the whole game.
class GameManager : public Component, public FoundInstance<GameManager> {
public:
    bool IsTransformersGame = false;

    /// The switch for debug logs and debug drawing.
    static bool ShowDebugs();
    static void SetShowDebugs(bool show);

    static void Describe(Description<GameManager>& type);
};

}  // namespace game
