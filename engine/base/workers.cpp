#include "engine/base/workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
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

std::size_t MachineThreads() {
    return std::max(std::thread::hardware_concurrency(), 1u);
}

class Pool {
public:
    /// `threads` take part in each batch, the caller among them.
    explicit Pool(std::size_t threads) {
        for (std::size_t i = 1; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
    }

    ~Pool() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
    }

    void ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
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

/// The pool and the number of threads it is to have. A batch holds the lock throughout, so that batches run one at a
/// time and the pool is not replaced under one.
struct Shared {
    std::mutex calling;
    std::size_t threads = 0;     ///< as asked for; 0 is all
    std::unique_ptr<Pool> pool;  ///< made at the first batch that needs it
};

Shared& TheShared() {
    static Shared shared;
    return shared;
}

/// Every piece on this thread, in order, with the pool's handling of a failure.
void DoHere(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::exception_ptr failure;
    for (std::size_t index = 0; index < count; ++index) {
        try {
            work(index);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

std::size_t ThreadsFor(std::size_t asked) {
    return asked == 0 ? MachineThreads() : asked;
}

}  // namespace

void Workers::ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count <= 1 || inPiece) return DoHere(count, work);
    Shared& shared = TheShared();
    std::unique_lock calling(shared.calling);
    if (ThreadsFor(shared.threads) == 1) {
        calling.unlock();  // a piece may open a batch of its own
        return DoHere(count, work);
    }
    if (!shared.pool) shared.pool = std::make_unique<Pool>(ThreadsFor(shared.threads));
    shared.pool->ForEach(count, work);
}

void Workers::SetThreads(std::size_t threads) {
    Shared& shared = TheShared();
    const std::scoped_lock calling(shared.calling);
    if (ThreadsFor(threads) != ThreadsFor(shared.threads)) shared.pool.reset();
    shared.threads = threads;
}

std::size_t Workers::Threads() {
    Shared& shared = TheShared();
    const std::scoped_lock calling(shared.calling);
    return ThreadsFor(shared.threads);
}

}  // namespace engine
