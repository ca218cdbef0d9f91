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

    std::mutex calling_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::shared_ptr<Batch> batch_;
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

void Workers::ForEach(std::size_t count, std::size_t perPiece, const std::function<void(std::size_t)>& work) {
    perPiece = std::max<std::size_t>(perPiece, 1);
    ForEach((count + perPiece - 1) / perPiece, [&](std::size_t piece) {
        for (std::size_t index = piece * perPiece, end = std::min(count, index + perPiece); index < end; ++index) {
            work(index);
        }
    });
}

}  // namespace engine
