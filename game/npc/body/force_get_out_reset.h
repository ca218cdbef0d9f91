#pragma once

#include "engine/animation/state_behaviour.h"
#include "game/prelude.h"

namespace game {

/// On the state in which an NPC is pulled out of a vehicle: frees the NPC to move as the animation ends.
class ForceGetOutReset : public engine::StateBehaviour {
public:
    void OnEnter(engine::Animator&, const engine::StateInfo&) override { reseted = false; }
    void OnUpdate(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    bool reseted = false;
};

}  // namespace game
