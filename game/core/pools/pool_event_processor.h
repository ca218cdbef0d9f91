#pragma once

#include <map>
#include <vector>

#include "game/prelude.h"

namespace game {

/// The clean-up callbacks that run, once, just before a pooled object goes back.
class PoolEventProcessor {
public:
    using PoolEvent = engine::Callback<Object&>;

    void AddBeforeReturnToPoolEvent(Object& object, const PoolEvent& event);
    /// Newest first. A callback that throws is logged, and the next still runs.
    void InvokeBeforeReturnToPoolEvents(Object& object);

private:
    std::map<Ref<Object>, std::vector<PoolEvent>> beforeReturnToPoolEvent;
};

}  // namespace game
