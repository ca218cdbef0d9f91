#pragma once

#include "game/prelude.h"

namespace engine {
class SphereCollider;
}

namespace game {

class Player;

/// Puts the player where the game begins.
class StartGameManager : public Component {
public:
    Ref<Object> startPoint;  ///< also where the player returns after a death
    Ref<Object> startTutorialPoint;
    Ref<Object> BorderTutorial;  ///< the walls of the tutorial's area
    Ref<Player> player;
    Ref<engine::SphereCollider> CharacterSensor;

    void SetupStartGame(bool finishedTutorial);
    void SetTutorialPoint();
    /// Moves the start point to the saved respawn pose, and the player to it.
    void SetPosition();

    static void Describe(Description<StartGameManager>& type);
};

}  // namespace game
