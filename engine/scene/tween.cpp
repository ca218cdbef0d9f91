/*
 * Moves numbers over time, in a frame task of the tweens phase. Float files a state in the run's
 * list and returns a handle that refers to it. AdvanceTweens passes each running state's value to
 * its callback, and afterwards removes the states that have ended or lost their owner.
 */
#include "engine/scene/tween.h"

#include "engine/base/run_state.h"
#include "engine/math/scalar.h"
#include "engine/scene/entity.h"
#include "engine/scene/frame.h"

namespace engine {

struct TweenState : Tracked {
    Ref<const Tracked> Owner;
    std::function<void(float)> Apply;
    float From = 0;
    float To = 0;
    float Seconds = 0;
    double Elapsed = 0;
    Clock On = Clock::Game;

    bool IsRunning() const { return Owner && Identity().IsAlive(); }
    void End() { Retire(); }

    void Advance() {
        Elapsed += Time::Delta(On);
        const bool isOver = Elapsed >= Seconds;
        // Ends on To exactly. A duration of 0 is over at once and never reaches the division; 10
        // to 20 over 2 seconds gives 12.5 after 0.5.
        Apply(isOver ? To : LerpUnclamped(From, To, static_cast<float>(Elapsed / Seconds)));
        // The callback may already have killed the tween or its owner.
        if (isOver && IsRunning()) End();
    }
};

namespace {

RunState<std::vector<std::unique_ptr<TweenState>>> tweens;

void AdvanceTweens() {
    // Callbacks may start tweens, which can move the list's storage: hence the index, and a count
    // taken beforehand that leaves new ones for the next pass.
    for (size_t index = 0, count = tweens->size(); index < count; ++index) {
        TweenState& tween = *(*tweens)[index];
        if (!tween.IsRunning()) continue;
        const Tracked* owner = tween.Owner.Get();
        try {
            tween.Advance();
        } catch (...) {
            tween.End();
            ReportCurrentException(owner);
        }
    }
    std::erase_if(*tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

const FrameTask kTweens(Phase::Tweens, AdvanceTweens);

}  // namespace

Tween Tween::Float(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween.state_ = *tweens->emplace_back(std::make_unique<TweenState>());
    tween.state_->Owner = owner;
    tween.state_->Apply = std::move(apply);
    tween.state_->From = from;
    tween.state_->To = to;
    tween.state_->Seconds = seconds;
    return tween;
}

Tween Tween::OnRealTime() const {
    state_->On = Clock::Real;
    return *this;
}

void Tween::Kill() const {
    if (state_) state_->End();
}

}  // namespace engine
