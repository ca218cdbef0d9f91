#pragma once

#include "engine/scene/wire.h"
#include "game/prelude.h"

namespace game {

/// Raises an event when the player's sensor enters its trigger.
class PlayerDetector : public Component {
public:
    engine::WiredEvent<> onCharacterEnter;

    static bool IsPlayer(const engine::Collider& other);

    static void Describe(Description<PlayerDetector>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
