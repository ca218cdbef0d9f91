#pragma once

#include "engine/animation/state_behaviour.h"
#include "game/prelude.h"

namespace game {

/// On an NPC's shooting state: fires as the state begins, and again whenever it is near its end.
class NPCShootingAssistant : public engine::StateBehaviour {
public:
    void OnEnter(engine::Animator& animator, const engine::StateInfo&) override;
    void OnUpdate(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    bool shooted = false;
};

/// On each of an NPC's melee states: strikes the blow as the state begins.
class NPCMeleeHitAssistant : public engine::StateBehaviour {
public:
    void OnEnter(engine::Animator& animator, const engine::StateInfo&) override;
    void OnUpdate(engine::Animator& animator, const engine::StateInfo&) override;

private:
    int meleeAttackState = 0;
    bool hitted = false;
};

}  // namespace game
