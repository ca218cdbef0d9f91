#pragma once

#include "game/prelude.h"

namespace game {

/// The state of the player's super kick, and its button on the HUD.
class SuperKick : public Component {
public:
    Ref<Object> SuperKickButton;

    /// Whether a kick is under way.
    static bool isInKickState();
    static void SetInKickState(bool kicking);

    /// Breaks off a kick and hides the button.
    void Reset();

    static void Describe(Description<SuperKick>& type);
};

}  // namespace game
