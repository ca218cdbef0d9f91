#include "engine/base/workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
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

/// The pieces of one call. A thread that comes late may still hold it after the call returns, and then finds
/// nothing left to do.
struct Batch {
    const std::function<void(std::size_t)>* Work = nullptr;
    std::size_t Count = 0;
    std::atomic<std::size_t> Next = 0;
    std::atomic<std::size_t> Done = 0;
    std::mutex FailureMutex;
    std::exception_ptr Failure;

    bool HasPiecesLeft() const { return Next.load(std::memory_order_relaxed) < Count; }

    void DoPieces() {
        inPiece = true;
        for (std::size_t index = Next++; index < Count; index = Next++) {
            try {
                (*Work)(index);
            } catch (...) {
                const std::scoped_lock lock(FailureMutex);
                if (!Failure) Failure = std::current_exception();
            }
            Done.fetch_add(1, std::memory_order_release);
        }
        inPiece = false;
    }
};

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
        const auto batch = std::make_shared<Batch>();
        batch->Work = &work;
        batch->Count = count;
        {
            const std::scoped_lock lock(mutex_);
            batch_ = batch;
        }
        // One thread is woken, and each that finds pieces left wakes the next, so the caller starts at once and no
        // thread is woken that would find nothing.
        if (!threads_.empty()) wake_.notify_one();
        batch->DoPieces();
        SpinUntil([&] { return batch->Done.load(std::memory_order_acquire) == count; });
        {
            const std::scoped_lock lock(mutex_);
            batch_.reset();
        }
        if (batch->Failure) std::rethrow_exception(batch->Failure);
    }

private:
    void Serve() {
        while (const std::shared_ptr<Batch> batch = WaitForBatch()) {
            wake_.notify_one();
            batch->DoPieces();
        }
    }

    /// A batch with pieces left; null once the pool is stopping.
    std::shared_ptr<Batch> WaitForBatch() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || (batch_ && batch_->HasPiecesLeft()); });
        return stopping_ ? nullptr : batch_;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::shared_ptr<Batch> batch_;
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

void Workers::ForEach(std::size_t count, std::size_t perPiece, const std::function<void(std::size_t)>& work) {
    perPiece = std::max<std::size_t>(perPiece, 1);
    ForEach((count + perPiece - 1) / perPiece, [&](std::size_t piece) {
        for (std::size_t index = piece * perPiece, end = std::min(count, index + perPiece); index < end; ++index) {
            work(index);
        }
    });
}

}  // namespace engine
