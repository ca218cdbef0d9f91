// The state behaviours that tell a character's weapons when its animation reaches an attack.
#pragma once

#include <optional>

#include "engine/animation/state_behaviour.h"
#include "game/prelude.h"

namespace game {

/// On a looping shoot state: shoots as the state begins, and from near the end of its first pass on at every update,
/// so that the weapon's own cooldown sets the rate of fire.
class ShotBehaviour : public engine::StateBehaviour {
public:
    void OnEnter(engine::Animator& animator, const engine::StateInfo&) override;
    void OnUpdate(engine::Animator& animator, const engine::StateInfo& state) final;

protected:
    virtual void Shoot(engine::Animator& animator) = 0;

private:
    bool shooted = false;
};

/// On a melee state: begins one swing, of the kind in the animator's "Melee", each time it is entered.
class SwingBehaviour : public engine::StateBehaviour {
public:
    void OnEnter(engine::Animator& animator, const engine::StateInfo&) final;
    void OnUpdate(engine::Animator& animator, const engine::StateInfo&) final;

protected:
    virtual void Swing(engine::Animator& animator, int attackState) = 0;

private:
    std::optional<int> meleeAttackState;  ///< until the swing has begun
};

/// The player's shoot state, paced to the weapon in hand: a state of one second plays once for each shot.
class ShootingAssistant : public ShotBehaviour {
public:
    void OnEnter(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    void Shoot(engine::Animator& animator) override;
};

/// The player's melee state.
class MeleeHitAssistant : public SwingBehaviour {
private:
    void Swing(engine::Animator& animator, int attackState) override;
};

}  // namespace game
