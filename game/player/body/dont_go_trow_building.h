#pragma once

#include "game/prelude.h"

namespace game {

/// A trigger inside a building's solid volume, which puts a player who got in there back on open ground nearby.
class DontGoTrowBuilding : public Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
