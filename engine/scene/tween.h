#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/scene/time.h"

namespace engine {

struct TweenState;

/// A handle to a number that runs evenly from one value to another. The change ends with its owner; dropping the handle
/// does not end it.
class Tween {
public:
    Tween() = default;

    /// Runs on game time.
    static Tween Float(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> apply);

    Tween OnRealTime() const;

    explicit operator bool() const { return static_cast<bool>(state_); }
    void Kill() const;

private:
    Ref<TweenState> state_;
};

}  // namespace engine
