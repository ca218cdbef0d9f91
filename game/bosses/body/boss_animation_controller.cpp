/*
 * Feeds a boss's speed, action and death flags to its animator and runs one action at a time.
 * PlayAction raises the action flag, swaps in a machine holding the clip and stores a callback.
 * The clip's events then call Action, which fires the callback, and EndAction, which lowers the
 * flag. Callers should check CanPlayAction first, since PlayAction replaces whatever is pending.
 */
#include "game/bosses/body/boss_animation_controller.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/base/content_gap.h"
#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(BossAnimationController);

namespace {

constexpr engine::AnimationName kVelocity("Velocity");
constexpr engine::AnimationName kDoAction("DoAction");
constexpr engine::AnimationName kDie("Die");

}  // namespace

void BossAnimationController::Describe(Description<BossAnimationController>& type) {
    type.Field("m_MainAnimator", &BossAnimationController::m_MainAnimator)
        .Method("StartAction", &BossAnimationController::StartAction)
        .Method("Action", &BossAnimationController::Action)
        .Method("EndAction", &BossAnimationController::EndAction)
        .Method("SetDie", &BossAnimationController::SetDie);
}

void BossAnimationController::OnCreate() {
    // Kept because PlayAction replaces the animator's machine; each override is copied from this
    // one, with its placeholder intact.
    original_ = m_MainAnimator->Machine();
}

void BossAnimationController::OnFrame() {
    m_MainAnimator->SetFloat(kVelocity, m_Speed);
    m_MainAnimator->SetBool(kDoAction, m_Action);
    m_MainAnimator->SetBool(kDie, m_Die);
}

bool BossAnimationController::AnimatorIsPlaying() const {
    return m_MainAnimator->IsReady() && m_MainAnimator->CurrentState().ClipLength > 0;
}

bool BossAnimationController::AnimatorIsPlaying(std::string_view name) const {
    if (!m_MainAnimator->IsReady()) return false;
    const engine::StateInfo state = m_MainAnimator->CurrentState();
    return state.Is(engine::AnimationName(name)) && state.NormalizedTime < 1;
}

bool BossAnimationController::CanPlayAction() const {
    // Each test covers a different gap: the flag holds before the animator has entered the state,
    // the playing check covers the clip's tail after EndAction, and the delegate covers an action
    // that has yet to land.
    return !ActionIsPlaying() && !m_Action && !ActionDelegate;
}

void BossAnimationController::PlayAction(Ref<engine::AnimationClip> clip, engine::Action callback) {
    m_Action = true;
    if (const Ref<engine::StateMachine> machine = OverrideFor(clip)) m_MainAnimator->SetMachine(machine);
    ActionDelegate = std::move(callback);
}

void BossAnimationController::Action() {
    // Cleared first: the delegate may ask for the next action at once.
    const engine::Action pending = std::exchange(ActionDelegate, nullptr);
    pending();
}

Ref<engine::StateMachine> BossAnimationController::OverrideFor(Ref<engine::AnimationClip> clip) {
    if (!original_ || !clip) return nullptr;
    // An entry that no longer holds a machine is built again.
    if (const auto known = overrides_.find(clip); known != overrides_.end() && known->second) return known->second;

    auto& machine = Asset::Create<engine::StateMachine>();
    machine.Parameters = original_->Parameters;
    machine.Layers = original_->Layers;
    bool placed = false;
    // Only the base layer is searched. A state with several clips swaps just the one named
    // DummyAction, while a lone clip is swapped whatever its name.
    if (!machine.Layers.empty()) {
        for (engine::AnimationState& state : machine.Layers.front().States) {
            if (state.Name != ActionStateName) continue;
            // The placeholder is the state's only clip, or the one of its name.
            for (engine::BlendPoint& point : state.Clips) {
                if (state.Clips.size() == 1 || (point.Clip && point.Clip->Name() == ActionAnimationClipName)) {
                    point.Clip = clip;
                    placed = true;
                }
            }
        }
    }
    // The failure is not cached, so the next request for this clip tries and reports again.
    // PlayAction then keeps the animator's present machine.
    if (!placed) {
        engine::ContentGap::Report(Host().Path(), "action clip", ActionAnimationClipName);
        machine.Destroy();
        return nullptr;
    }
    overrides_[clip] = &machine;
    return &machine;
}

}  // namespace game
