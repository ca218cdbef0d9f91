/*
 * Keeps calls that wait for a time on a clock, and runs the due ones in their phase of the frame,
 * earliest first. Cancelling empties an entry in place, and the next pass removes it.
 */
#include "engine/scene/delayed_calls.h"

#include <algorithm>

#include "engine/base/run_state.h"
#include "engine/scene/clocks.h"
#include "engine/scene/entity.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

using Entry = DelayedCalls::Entry;

// A call that is over or cancelled has an empty action, and leaves the list after the next pass.
RunState<std::vector<Entry>> entries;

void RunDueCalls() {
    // Indices, as a call may add entries and so move the list; what it adds waits for the next
    // pass.
    std::vector<size_t> due;
    for (size_t index = 0; index < entries->size(); ++index) {
        if (HasCome((*entries)[index].DueTime, (*entries)[index].On)) due.push_back(index);
    }
    std::ranges::stable_sort(due, {}, [](size_t index) { return (*entries)[index].DueTime; });

    for (const size_t index : due) {
        Entry& entry = (*entries)[index];
        // A single call is emptied before it runs, so it is not pending inside itself. A repeated
        // one runs from a copy, as it may cancel itself.
        const Action call = entry.Period > 0 ? entry.Call : std::exchange(entry.Call, {});
        // With a period of 0.5, a call due at 10 that runs at 10.1 is next due at 10.5. If it runs
        // at 12, it is next due at 12, so missed calls do not pile up.
        entry.DueTime = std::max(entry.DueTime + entry.Period, Time::Exact(entry.On));
        Guarded(entry.Canceller.Get(), call);
    }
    std::erase_if(*entries, [](const Entry& entry) { return !entry.Call; });
}

const FrameTask kDelayedCalls(Phase::DelayedCalls, RunDueCalls);

}  // namespace

void DelayedCalls::Add(Entry entry, float delay) {
    // A negative or NaN delay counts as 0.
    entry.DueTime = Time::Exact(entry.On) + (delay > 0 ? delay : 0);
    entries->push_back(std::move(entry));
}

void DelayedCalls::Cancel(const Tracked& owner, std::optional<MethodKey> method) {
    for (Entry& entry : *entries) {
        if (entry.Canceller == owner && (!method || entry.Call.Calls(*method))) entry.Call = {};
    }
}

bool DelayedCalls::IsPending(const Tracked& owner, MethodKey method) {
    return std::ranges::any_of(
        *entries, [&](const Entry& entry) { return entry.Canceller == owner && entry.Call.Calls(method); });
}

void CallLater(float seconds, Clock clock, Action action) {
    DelayedCalls::Add({.Call = std::move(action), .On = clock}, seconds);
}

}  // namespace engine
