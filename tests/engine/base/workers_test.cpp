/*
 * Drives the worker pool through ForEach, which calls a piece with each index below a count and
 * returns once they have run. The tests cover nested calls, pieces that throw and the limit on
 * threads. That limit is shared by the whole process, so the test that lowers it sets it back at
 * its end.
 */
#include "engine/base/workers.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace test {
namespace {

using engine::Workers;

TEST(Workers, EveryPieceRunsOnceInEveryBatch) {
    for (const std::size_t count : {0, 1, 2, 7, 1000}) {
        for (int batch = 0; batch < 50; ++batch) {
            // Pieces write without a lock because each has an int of its own. A skipped piece
            // leaves 0 and a repeated one 2, so either lowers the count of ones.
            std::vector<int> runs(count);
            Workers::ForEach(count, [&](std::size_t index) { ++runs[index]; });
            ASSERT_EQ(std::count(runs.begin(), runs.end(), 1), static_cast<long>(count)) << count << " pieces";
        }
    }
}

TEST(Workers, APieceMayAskForMoreWork) {
    std::vector<std::vector<int>> sums(20, std::vector<int>(30));
    Workers::ForEach(sums.size(), [&](std::size_t outer) {
        Workers::ForEach(sums[outer].size(),
                         [&](std::size_t inner) { sums[outer][inner] = static_cast<int>(outer * inner); });
    });
    // Row 19 holds 19 times 0 to 29, so 19 * 435 = 8265.
    EXPECT_EQ(std::accumulate(sums[19].begin(), sums[19].end(), 0), 19 * 29 * 30 / 2);
}

TEST(Workers, AFailureIsPassedOnAfterTheOtherPiecesRan) {
    std::atomic<int> finished = 0;
    EXPECT_THROW(Workers::ForEach(100,
                                  [&](std::size_t index) {
                                      if (index == 3) throw std::runtime_error("broken piece");
                                      ++finished;
                                  }),
                 std::runtime_error);
    EXPECT_EQ(finished, 99);
    std::atomic<int> after = 0;
    Workers::ForEach(100, [&](std::size_t) { ++after; });
    EXPECT_EQ(after, 100) << "the pool works on after a failure";
}

TEST(Workers, NoMoreThreadsTakePartThanAskedFor) {
    for (const std::size_t asked : {1, 2, 3}) {
        Workers::SetThreads(asked);
        EXPECT_EQ(Workers::Threads(), asked);
        std::mutex guard;
        std::set<std::thread::id> seen;
        std::atomic<int> finished = 0;
        const auto piece = [&](std::size_t index) {
            const std::scoped_lock lock(guard);
            seen.insert(std::this_thread::get_id());
            if (index == 5) throw std::runtime_error("broken piece");
            ++finished;
        };
        for (int batch = 0; batch < 20; ++batch) EXPECT_THROW(Workers::ForEach(200, piece), std::runtime_error);
        // Fewer is fine, since a quick thread may take the pieces before another wakes.
        EXPECT_LE(seen.size(), asked);
        EXPECT_EQ(finished, 20 * 199) << "with " << asked << " threads, every other piece still ran";
    }
    // Zero brings back the default. The lower bound of 1 matters where hardware_concurrency()
    // returns 0, its answer for unknown.
    Workers::SetThreads(0);
    EXPECT_EQ(Workers::Threads(),
              std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, Workers::kMostByDefault));
}

}  // namespace
}  // namespace test
