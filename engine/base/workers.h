#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Threads kept for the whole run, for work that splits into pieces that do not depend on one another.
/// Each piece is done once, by some thread, so a result kept at its piece's index does not depend on which.
class Workers {
public:
    /// A frame's batches hold a few hundred microseconds of work in all. Past this many threads, handing out pieces
    /// and bringing their data to other processors costs more than further threads take off, as the city's frame
    /// measures.
    static constexpr std::size_t kMostByDefault = 4;

    /// Calls `work` with every index below `count`, the calling thread taking part, and returns when all are done.
    /// The first exception thrown is passed on once every piece has run. Inside a piece, a call runs on that thread.
    static void ForEach(std::size_t count, const std::function<void(std::size_t)>& work);

    /// How many threads take part in a batch, the caller counted. 0, the default, is all that the machine has, but no
    /// more than kMostByDefault. Waits for a batch that another thread has open. Not to be called from inside a piece.
    static void SetThreads(std::size_t threads);
    /// The threads that take part in a batch, the caller counted.
    static std::size_t Threads();
    /// All the threads that the machine can run at once, at least one.
    static std::size_t MachineThreads();
};

}  // namespace engine
