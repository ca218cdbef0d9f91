#pragma once

#include "engine/input/key.h"
#include "game/prelude.h"

namespace game {

/// Kills the player on a key, and offers an on-screen button for it in development builds.
class PlayerKiller : public Component {
public:
    Ref<Object> KillButton;
    engine::Key KillKey = engine::Key::KeypadMinus;

    /// Starts the death of whatever stands for the player now: the hero, or the car it drives.
    void KillPlayer();

    static void Describe(Description<PlayerKiller>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace game
