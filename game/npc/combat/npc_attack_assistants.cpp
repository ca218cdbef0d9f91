/*
 * Connects the shoot and melee animation states to the weapons of the NPC being animated. The base
 * behaviours call Shoot or Swing, and these find the current combat controller through the
 * animator's parents and pass the attack to its weapon controller.
 */
#include "game/npc/combat/npc_attack_assistants.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "game/actors/body/animator_parameters.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/combat/smart_humanoid_weapon_controller.h"

namespace game {
namespace {

/// Looked up for each attack, since the NPC gets another pooled controller for every fight.
Ref<SmartHumanoidWeaponController> WeaponsOf(const engine::Animator& animator) {
    const Ref<BaseNPC> npc = animator.Host().FindInParents<BaseNPC>();
    // Without an NPC above the animator, or with a controller of another class, the result is
    // empty and the callers skip the attack.
    const auto fighter = npc ? npc->CurrentController().As<SmartHumanoidController>() : nullptr;
    return fighter ? fighter->WeaponController : nullptr;
}

}  // namespace

ENGINE_TYPE(NPCShootingAssistant);
ENGINE_TYPE(NPCMeleeHitAssistant);

void NPCShootingAssistant::OnEnter(engine::Animator& animator, const engine::StateInfo& state) {
    ShotBehaviour::OnEnter(animator, state);
    // Set on each entry, so a speed left in the parameter earlier does not carry over into this
    // state.
    animator.SetFloat(animator_parameters::kShootSpeed, 1);
}

void NPCShootingAssistant::Shoot(engine::Animator& animator) {
    if (const auto weapons = WeaponsOf(animator)) weapons->AttackWithWeapon();
}

void NPCMeleeHitAssistant::Swing(engine::Animator& animator, int attackState) {
    if (const auto weapons = WeaponsOf(animator)) weapons->MeleeWeaponAttack(attackState);
}

}  // namespace game
