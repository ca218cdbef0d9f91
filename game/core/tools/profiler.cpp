/*
 * Keeps one stopwatch per key in a map shared by the static methods. Start replaces the key's
 * watch, Stop freezes it, and GetResults reads them all without stopping any.
 */
#include "game/core/tools/profiler.h"

#include <chrono>
#include <map>
#include <optional>

#include <fmt/core.h>

#include "engine/base/run_state.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

struct Stopwatch {
    Clock::time_point start = Clock::now();
    std::optional<Clock::time_point> stop;

    Clock::duration Elapsed() const { return stop.value_or(Clock::now()) - start; }
};

engine::RunState<std::map<std::string, Stopwatch>> timeSegments;

}  // namespace

void Profiler::Start(const std::string& key) {
    (*timeSegments)[key] = {};
}

void Profiler::Stop(const std::string& key) {
    // Throws std::out_of_range for a key that was never started.
    Stopwatch& watch = timeSegments->at(key);
    // A second Stop keeps the first time.
    if (!watch.stop) watch.stop = Clock::now();
}

std::vector<std::string> Profiler::GetResults() {
    using namespace std::chrono_literals;
    std::vector<std::string> lines;
    for (const auto& [key, watch] : *timeSegments) {
        const Clock::duration elapsed = watch.Elapsed();
        // Whole-number division drops the fraction: 1999 microseconds print as 1 [ms] and 1999
        // [us].
        lines.push_back(fmt::format("{} {} [ms] | {} [us]", key, elapsed / 1ms, elapsed / 1us));
    }
    return lines;
}

}  // namespace game
