// The state behaviours that tell a character's WeaponController when its animation reaches an attack.
#pragma once

#include "engine/animation/state_behaviour.h"
#include "game/prelude.h"

namespace game {

/// On a looping shoot state of one second: paces it to the weapon, and pulls the trigger.
class ShootingAssistant : public engine::StateBehaviour {
public:
    void OnEnter(engine::Animator& animator, const engine::StateInfo&) override;
    void OnUpdate(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    bool shooted = false;
};

/// On a melee state: begins one swing each time it is entered.
class MeleeHitAssistant : public engine::StateBehaviour {
public:
    void OnEnter(engine::Animator& animator, const engine::StateInfo&) override;
    void OnUpdate(engine::Animator& animator, const engine::StateInfo&) override;

private:
    std::optional<int> meleeAttackState;  ///< until the swing has begun
};

}  // namespace game
