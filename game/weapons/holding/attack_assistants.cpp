/*
 * Turns the callbacks of animator states into attacks by the weapon controller found from the
 * animator's host. Entering a state arms an attack and the next update carries it out, so a swing
 * happens once per entry. A shot can repeat while its state goes on.
 */
#include "game/weapons/holding/attack_assistants.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "game/actors/body/animator_parameters.h"
#include "game/core/globals/game_manager.h"
#include "game/weapons/holding/weapon_controller.h"

namespace game {
namespace {

/// From this much of the state's first pass on, the weapon's own cooldown sets the rate of fire.
constexpr float kRepeatFrom = 0.9f;

Ref<WeaponController> ControllerOf(const engine::Animator& animator, bool reportsLack) {
    const auto controller = animator.Host().Find<WeaponController>();
    if (!controller && reportsLack) Log::Error("Can't find WeaponController");
    return controller;
}

}  // namespace

ENGINE_TYPE(ShootingAssistant);
ENGINE_TYPE(MeleeHitAssistant);

void ShotBehaviour::OnEnter(engine::Animator&, const engine::StateInfo&) {
    shooted = false;
}

void ShotBehaviour::OnUpdate(engine::Animator& animator, const engine::StateInfo& state) {
    // With updates at 0.1, 0.5, 0.95 and 1.0 of the state, it shoots at 0.1, skips 0.5 and 0.95,
    // and shoots at 1.0 and on each update after that.
    if (!std::exchange(shooted, true)) Shoot(animator);
    if (state.NormalizedTime > kRepeatFrom) shooted = false;
}

void SwingBehaviour::OnEnter(engine::Animator& animator, const engine::StateInfo&) {
    meleeAttackState = animator.GetInt(animator_parameters::kMelee);
}

void SwingBehaviour::OnUpdate(engine::Animator& animator, const engine::StateInfo&) {
    // The exchange empties the stored value, so later updates do nothing until the state is
    // entered again. The swing uses the parameter as it was on entry, even if it has changed
    // since.
    if (const std::optional<int> state = std::exchange(meleeAttackState, std::nullopt)) Swing(animator, *state);
}

void ShootingAssistant::OnEnter(engine::Animator& animator, const engine::StateInfo& state) {
    ShotBehaviour::OnEnter(animator, state);
    const auto controller = ControllerOf(animator, true);
    const Ref<Weapon> weapon = controller ? controller->CurrentWeapon() : nullptr;
    // The speed is attacks per second: a delay of 0.25 gives 4. A delay of 0 would divide by zero,
    // so the parameter is then left as it was.
    if (weapon && weapon->AttackDelay > 0) animator.SetFloat(animator_parameters::kShootSpeed, 1 / weapon->AttackDelay);
}

void ShootingAssistant::Shoot(engine::Animator& animator) {
    if (const auto controller = ControllerOf(animator, true)) controller->AttackWithWeapon();
}

void MeleeHitAssistant::Swing(engine::Animator& animator, int attackState) {
    if (const auto controller = ControllerOf(animator, GameManager::ShowDebugs())) {
        controller->MeleeWeaponAttack(attackState);
    }
}

}  // namespace game
