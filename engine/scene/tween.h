#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, OutBack };

float Eased(Ease ease, float fraction);

struct TweenState;

/// A handle to a value that changes over time. The change ends with its owner; dropping the handle does not end it.
class Tween {
public:
    enum class Loop { Restart, BackAndForth };
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Float(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> apply);
    /// These start from the pose that the object has when the delay is over.
    static Tween Position(Object& object, Vec3 to, float seconds);
    static Tween LocalPosition(Object& object, Vec3 to, float seconds);
    static Tween Rotation(Object& object, Quat to, float seconds);
    static Tween LocalRotation(Object& object, Quat to, float seconds);

    /// The default is OutQuad.
    Tween With(Ease ease) const;
    Tween After(float delay) const;
    Tween Repeat(int passes, Loop loop = Loop::Restart) const;
    Tween OnRealTime() const;
    /// Runs when the last pass ends, and not when the tween is killed.
    Tween Then(Action action) const;

    explicit operator bool() const { return static_cast<bool>(state_); }
    void Kill() const;

private:
    static Tween Start(const Tracked* owner, float seconds, std::function<void(float)> apply);

    Ref<TweenState> state_;
};

}  // namespace engine
