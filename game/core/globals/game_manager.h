#pragma once

#include "game/prelude.h"

namespace game {

/// The flags that hold for the whole game.
class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;

    bool IsTransformersGame = false;

    /// The one in the scene; empty when there is none.
    static Ref<GameManager> Instance();

    /// The switch for debug logs and debug drawing.
    static bool ShowDebugs();
    static void SetShowDebugs(bool show);

    static void Describe(Description<GameManager>& type);
};

}  // namespace game
