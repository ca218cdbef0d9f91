#include "engine/base/workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

thread_local bool inPiece = false;

template <class Condition>
void SpinUntil(Condition done) {
    while (!done()) std::this_thread::yield();
}

class Pool {
public:
    Pool() {
        const unsigned threads = std::max(std::thread::hardware_concurrency(), 1u);
        for (unsigned i = 1; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
    }

    ~Pool() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
    }

    void ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
        const std::scoped_lock calling(calling_);  // one batch at a time
        {
            const std::scoped_lock lock(mutex_);
            work_ = &work;
            count_ = count;
            next_ = 0;
            done_ = 0;
            batch_.fetch_add(1, std::memory_order_release);
        }
        wake_.notify_all();
        DoPieces();
        SpinUntil([&] { return done_.load(std::memory_order_acquire) == count; });
        {
            const std::scoped_lock lock(mutex_);
            work_ = nullptr;  // closed: a thread that wakes from now on finds nothing to join
        }
        SpinUntil([&] { return joined_.load(std::memory_order_acquire) == 0; });
        if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    }

private:
    void Serve() {
        std::uint64_t seen = 0;
        while (WaitForBatch(seen)) {
            DoPieces();
            joined_.fetch_sub(1, std::memory_order_release);
        }
    }

    /// Joins the next open batch after `seen`. False once the pool is stopping.
    bool WaitForBatch(std::uint64_t& seen) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || (batch_.load() != seen && work_); });
        if (stopping_) return false;
        seen = batch_.load();
        joined_.fetch_add(1, std::memory_order_relaxed);
        return true;
    }

    void DoPieces() {
        inPiece = true;
        for (std::size_t index = next_++; index < count_; index = next_++) {
            try {
                (*work_)(index);
            } catch (...) {
                const std::scoped_lock lock(mutex_);
                if (!failure_) failure_ = std::current_exception();
            }
            done_.fetch_add(1, std::memory_order_release);
        }
        inPiece = false;
    }

    std::mutex calling_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::uint64_t> batch_ = 0;
    std::atomic<std::size_t> next_ = 0;
    std::atomic<std::size_t> done_ = 0;
    std::atomic<int> joined_ = 0;  ///< threads other than the caller inside the open batch
    std::exception_ptr failure_;
    std::vector<std::jthread> threads_;  // last, so that they stop before the rest goes
};

}  // namespace

void Workers::ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count <= 1 || inPiece) {
        for (std::size_t index = 0; index < count; ++index) work(index);
        return;
    }
    static Pool pool;
    pool.ForEach(count, work);
}

}  // namespace engine
