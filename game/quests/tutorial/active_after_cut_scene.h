#pragma once

#include "game/prelude.h"

namespace game {

/// On the tutorial's car: hands its cut-scene to the start of the game, and at the clip's end stops the car and
/// begins the hand-over to free play.
class ActiveAfterCutScene : public Component {
public:
    /// Called by the car's clip.
    void Action();

    static void Describe(Description<ActiveAfterCutScene>& type);

private:
    void OnEnable() override;
};

}  // namespace game
