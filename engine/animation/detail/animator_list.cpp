#include "engine/animation/detail/animator_list.h"

#include "engine/base/run_state.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

RunState<std::vector<Ref<Animator>>> animators;

const FrameTask kStepAnimators(Phase::StepAnimation, AnimatorList::RunStep);
const FrameTask kFrameAnimators(Phase::Animation, AnimatorList::RunFrame);

template <class Function>
void ForEachLive(Function function) {
    for (const Ref<Animator>& animator : std::vector(*animators)) {
        if (animator && animator->IsLive()) Guarded(animator.Get(), [&] { function(*animator); });
    }
}

}  // namespace

void AnimatorList::Add(Animator& animator) {
    animators->push_back(animator);
}

void AnimatorList::Remove(Animator& animator) {
    std::erase(*animators, Ref(animator));
}

void AnimatorList::RunStep() {
    ForEachLive([](Animator& animator) {
        if (animator.Clock == AnimatorClock::PhysicsStep) animator.Advance(Time::kStep);
    });
}

void AnimatorList::RunFrame() {
    ForEachLive([](Animator& animator) {
        switch (animator.Clock) {
            case AnimatorClock::Frame: animator.Advance(Time::Delta()); break;
            case AnimatorClock::RealTime: animator.Advance(Time::RealDelta()); break;
            // There are fewer steps than frames, so limbs posed only in steps would stutter.
            case AnimatorClock::PhysicsStep: animator.ShowPose(Time::StepFraction() * Time::kStep); break;
        }
    });
}

}  // namespace engine
