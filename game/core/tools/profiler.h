#pragma once

#include <string>
#include <vector>

namespace game {

/// Named stopwatches for measuring code by hand. They read the processor's clock, not the game's.
class Profiler {
public:
    /// Starts the key's stopwatch from zero.
    static void Start(const std::string& key);
    static void Stop(const std::string& key);
    /// One line for each key.
    static std::vector<std::string> GetResults();
};

}  // namespace game
