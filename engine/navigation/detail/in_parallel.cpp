/*
 * Threads draw indexes from one shared counter until it reaches the count.
 */
#include "engine/navigation/detail/in_parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace engine::detail {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // The hardware count may be 0 when unknown.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
    // Waits for each worker in turn and rethrows its exception.
    for (auto& worker : workers) worker.get();
}

}  // namespace engine::detail
