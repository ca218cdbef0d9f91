#include "engine/animation/detail/animator_list.h"

#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

const FrameTask kStepAnimators(Phase::StepAnimation, AnimatorList::RunStep);
const FrameTask kFrameAnimators(Phase::Animation, AnimatorList::RunFrame);

/// In the order of their enabling. An animator's hooks may enable, disable or destroy others.
template <class Function>
void ForEachLive(Function function) {
    const std::vector<Animator*>& live = LiveList<Animator>::Members();
    for (const Ref<Animator>& animator : std::vector<Ref<Animator>>(live.begin(), live.end())) {
        if (animator && animator->IsLive()) Guarded(animator.Get(), [&] { function(*animator); });
    }
}

}  // namespace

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
