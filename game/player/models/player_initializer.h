#pragma once

#include "game/prelude.h"

namespace game {

/// Sets up the controllers of the player model that it is on, in the order that they need.
class PlayerInitializer : public Component {
public:
    void Initialaize();
};

}  // namespace game
