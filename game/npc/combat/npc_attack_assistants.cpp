#include "game/npc/combat/npc_attack_assistants.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/combat/smart_humanoid_weapon_controller.h"
#include "game/player/locomotion/animator_parameters.h"

namespace game {
namespace {

constexpr float kRearmTime = 0.9f;  // of the state's length

/// Looked up for each attack, since the NPC gets another pooled controller for every fight.
Ref<SmartHumanoidWeaponController> WeaponsOf(const engine::Animator& animator) {
    const Ref<BaseNPC> npc = animator.Host().FindInParents<BaseNPC>();
    const auto fighter = npc ? npc->CurrentController().As<SmartHumanoidController>() : nullptr;
    return fighter ? fighter->WeaponController : nullptr;
}

}  // namespace

ENGINE_TYPE(NPCShootingAssistant);
ENGINE_TYPE(NPCMeleeHitAssistant);

void NPCShootingAssistant::OnEnter(engine::Animator& animator, const engine::StateInfo&) {
    animator.SetFloat("ShootSpeed", 1);
    shooted = false;
}

void NPCShootingAssistant::OnUpdate(engine::Animator& animator, const engine::StateInfo& state) {
    if (!std::exchange(shooted, true)) {
        if (const auto weapons = WeaponsOf(animator)) weapons->AttackWithWeapon();
    }
    if (state.NormalizedTime > kRearmTime) shooted = false;
}

void NPCMeleeHitAssistant::OnEnter(engine::Animator& animator, const engine::StateInfo&) {
    meleeAttackState = animator.GetInt(animator_parameters::kMelee);
    hitted = false;
}

void NPCMeleeHitAssistant::OnUpdate(engine::Animator& animator, const engine::StateInfo&) {
    if (std::exchange(hitted, true)) return;
    if (const auto weapons = WeaponsOf(animator)) weapons->MeleeWeaponAttack(meleeAttackState);
}

}  // namespace game
