#include "engine/scene/tween.h"

#include "engine/base/run_state.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine {

struct TweenState : Tracked {
    Ref<const Tracked> Owner;
    std::function<void(float)> Apply;  ///< takes the eased fraction
    float Seconds = 0;
    double Elapsed = 0;  ///< negative during the delay
    Ease Easing = Ease::OutQuad;
    int Passes = 1;
    Tween::Loop Looping = Tween::Loop::Restart;
    Clock On = Clock::Game;
    Action Completed;

    bool IsRunning() const { return Owner && Identity().IsAlive(); }
    void End() { Retire(); }

    void Advance() {
        Elapsed += Time::Delta(On);
        if (Elapsed < 0) return;

        const bool isOver = Seconds <= 0 || (Passes != Tween::kForever && Elapsed >= Seconds * Passes);
        const double pass = isOver ? std::max(Passes - 1, 0) : std::floor(Elapsed / Seconds);
        const auto fraction = static_cast<float>(isOver ? 1 : Elapsed / Seconds - pass);
        const bool isBackwards = Looping == Tween::Loop::BackAndForth && std::fmod(pass, 2) == 1;
        Apply(Eased(Easing, isBackwards ? 1 - fraction : fraction));

        if (isOver && IsRunning()) {
            End();
            Completed();
        }
    }
};

namespace {

RunState<std::vector<std::unique_ptr<TweenState>>> tweens;

void AdvanceTweens() {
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

/// Moves one part of an object's pose from where it is at the first call.
template <class T>
std::function<void(float)> Approach(Object& object, T (Object::*get)() const, void (Object::*set)(T), T to) {
    return [&object, get, set, to, from = std::optional<T>()](float fraction) mutable {
        if (!from) from = (object.*get)();
        if constexpr (std::is_same_v<T, Quat>) {
            (object.*set)(SlerpUnclamped(*from, to, fraction));
        } else {
            (object.*set)(LerpUnclamped(*from, to, fraction));
        }
    };
}

}  // namespace

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::OutBack: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    }
    return t;
}

Tween Tween::Start(const Tracked* owner, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween.state_ = *tweens->emplace_back(std::make_unique<TweenState>());
    tween.state_->Owner = owner;
    tween.state_->Seconds = seconds;
    tween.state_->Apply = std::move(apply);
    return tween;
}

Tween Tween::Float(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Start(owner, seconds, [from, to, apply = std::move(apply)](float fraction) {
        apply(fraction == 1 ? to : LerpUnclamped(from, to, fraction));
    });
}

Tween Tween::Position(Object& object, Vec3 to, float seconds) {
    return Start(&object, seconds, Approach(object, &Object::Position, &Object::SetPosition, to));
}

Tween Tween::LocalPosition(Object& object, Vec3 to, float seconds) {
    return Start(&object, seconds, Approach(object, &Object::LocalPosition, &Object::SetLocalPosition, to));
}

Tween Tween::Rotation(Object& object, Quat to, float seconds) {
    return Start(&object, seconds, Approach(object, &Object::Rotation, &Object::SetRotation, to));
}

Tween Tween::LocalRotation(Object& object, Quat to, float seconds) {
    return Start(&object, seconds, Approach(object, &Object::LocalRotation, &Object::SetLocalRotation, to));
}

Tween Tween::With(Ease ease) const {
    state_->Easing = ease;
    return *this;
}

Tween Tween::After(float delay) const {
    state_->Elapsed = -delay;
    return *this;
}

Tween Tween::Repeat(int passes, Loop loop) const {
    state_->Passes = passes;
    state_->Looping = loop;
    return *this;
}

Tween Tween::OnRealTime() const {
    state_->On = Clock::Real;
    return *this;
}

Tween Tween::Then(Action action) const {
    state_->Completed = std::move(action);
    return *this;
}

void Tween::Kill() const {
    if (state_) state_->End();
}

}  // namespace engine
