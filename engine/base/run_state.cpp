/*
 * Keeps a stack of the run states in use and destroys them from the newest back.
 */
#include "engine/base/run_state.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

auto& StatesInUse() {
    static std::vector<std::pair<void*, void (*)(void*)>> states;
    return states;
}

}  // namespace

void detail::OnRunEnd(void* state, void (*reset)(void*)) {
    StatesInUse().emplace_back(state, reset);
}

void ResetRunStates() {
    auto& states = StatesInUse();
    while (!states.empty()) {
        const auto [state, reset] = states.back();
        // Removed before the reset, which may itself register another state; the loop then
        // destroys that too.
        states.pop_back();
        reset(state);
    }
}

}  // namespace engine
