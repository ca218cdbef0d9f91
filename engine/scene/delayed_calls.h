#pragma once

#include <optional>

#include "engine/scene/time.h"

namespace engine {

/// The queue behind CallLater and a component's delayed calls. For the engine's own use.
class DelayedCalls {
public:
    struct Entry {
        Action Call;
        Clock On = Clock::Game;
        float Period = 0;  ///< 0 for a single call
        Ref<const Tracked> Canceller;
        double DueTime = 0;
    };

    static void Add(Entry entry, float delay);
    /// Without a method, cancels all of the owner's.
    static void Cancel(const Tracked& owner, std::optional<MethodKey> method);
    static bool IsPending(const Tracked& owner, MethodKey method);
};

}  // namespace engine
