/*
 * Clears the kForceGet flag once per visit to the state, as soon as more than 0.9 of it has
 * played; OnEnter arms it again.
 */
#include "game/npc/body/force_get_out_reset.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "game/actors/body/animator_parameters.h"

namespace game {
namespace {

constexpr float kNearlyOver = 0.9f;  // of the state's length

}  // namespace

ENGINE_TYPE(ForceGetOutReset);

void ForceGetOutReset::OnUpdate(engine::Animator& animator, const engine::StateInfo& state) {
    if (reseted || state.NormalizedTime <= kNearlyOver) return;
    animator.SetBool(animator_parameters::kForceGet, false);
    reseted = true;
}

}  // namespace game
