#pragma once

#include "game/weapons/holding/attack_assistants.h"

namespace game {

/// An NPC's shoot state, played at its own pace.
class NPCShootingAssistant : public ShotBehaviour {
public:
    void OnEnter(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    void Shoot(engine::Animator& animator) override;
};

/// Each of an NPC's melee states.
class NPCMeleeHitAssistant : public SwingBehaviour {
private:
    void Swing(engine::Animator& animator, int attackState) override;
};

}  // namespace game
