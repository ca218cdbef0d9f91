#pragma once

#include "game/npc/body/base_npc.h"

namespace game {

/// The body of a person or a robot.
class HumanoidNPC : public BaseNPC {
public:
    /// For a clip event: sets off the combat controller's ground smash.
    void Smash();

    static void Describe(Description<HumanoidNPC>& type);
};

}  // namespace game
