/*
 * Lists callbacks by object, each once, runs them when the object goes back and then drops the
 * list, so the next use starts with none.
 */
#include "game/core/pools/pool_event_processor.h"

namespace game {

void PoolEventProcessor::AddBeforeReturnToPoolEvent(Object& object, const PoolEvent& event) {
    engine::AddUnique(beforeReturnToPoolEvent[object], event);
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(Object& object) {
    // Each stays listed while it runs, so that it cannot register itself again.
    std::vector<PoolEvent> done;
    // The search starts over after each call, because a callback may add others to this list and
    // so move its elements. Those added run too.
    for (const std::vector<PoolEvent>& events = beforeReturnToPoolEvent[object];;) {
        const auto isDue = [&](const PoolEvent& event) { return !engine::Contains(done, event); };
        const auto next = std::find_if(events.rbegin(), events.rend(), isDue);
        if (next == events.rend()) break;
        done.push_back(*next);
        engine::Guarded(&object, [&] { done.back()(object); });
    }
    beforeReturnToPoolEvent.erase(object);
}

}  // namespace game
