#include "engine/base/workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

thread_local bool inPiece = false;

/// How long a thread that has done its pieces keeps looking for the next batch before it sleeps. A frame opens its
/// batches well inside this of one another, and a thread that has gone to sleep takes longer than that to wake.
constexpr auto kStayAwake = std::chrono::microseconds(500);

/// Gives the processor to another thread for a moment, so that a thread that waits costs a busy machine little.
void Pause() {
    std::this_thread::yield();
}

template <class Condition>
void PauseUntil(Condition done) {
    while (!done()) Pause();
}

/// The pieces of one call, on the caller's stack.
struct Batch {
    const std::function<void(std::size_t)>& Work;
    const std::size_t Count;
    std::atomic<std::size_t> Next = 0;
    std::atomic<std::size_t> Done = 0;
    std::mutex FailureMutex;
    std::exception_ptr Failure;

    void DoPieces() {
        inPiece = true;
        for (std::size_t index = Next++; index < Count; index = Next++) {
            try {
                Work(index);
            } catch (...) {
                const std::scoped_lock lock(FailureMutex);
                if (!Failure) Failure = std::current_exception();
            }
            Done.fetch_add(1, std::memory_order_release);
        }
        inPiece = false;
    }
};

/// Threads that take pieces of the open batch without a lock. The caller starts on its pieces at once and waits
/// only for the pieces that others took, never for a thread to wake: one that comes late finds the batch closed.
class Pool {
public:
    /// `threads` take part in each batch, the caller among them.
    explicit Pool(std::size_t threads) {
        for (std::size_t i = 1; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
    }

    ~Pool() {
        stopping_ = true;
        opened_.fetch_add(1);
        opened_.notify_all();
    }

    void ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
        Batch batch{work, count};
        open_.store(&batch);
        opened_.fetch_add(1);
        if (sleeping_.load() > 0) opened_.notify_all();
        batch.DoPieces();
        PauseUntil([&] { return batch.Done.load(std::memory_order_acquire) == count; });
        // Closed: a thread that looks from now on finds nothing, and one that holds the batch has no piece left.
        open_.store(nullptr);
        PauseUntil([&] { return holding_.load() == 0; });
        if (batch.Failure) std::rethrow_exception(batch.Failure);
    }

private:
    void Serve() {
        std::uint32_t seen = opened_.load();
        while (!stopping_) {
            WaitForNext(seen);
            seen = opened_.load();
            holding_.fetch_add(1);
            if (Batch* const batch = open_.load()) batch->DoPieces();
            holding_.fetch_sub(1, std::memory_order_release);
        }
    }

    /// Returns once a batch has opened since `seen`, looking for a while and then sleeping.
    void WaitForNext(std::uint32_t seen) {
        for (auto awakeUntil = std::chrono::steady_clock::now() + kStayAwake; opened_.load() == seen; Pause()) {
            if (std::chrono::steady_clock::now() < awakeUntil) continue;
            sleeping_.fetch_add(1);
            opened_.wait(seen);
            sleeping_.fetch_sub(1);
            awakeUntil = std::chrono::steady_clock::now() + kStayAwake;
        }
    }

    std::atomic<Batch*> open_ = nullptr;
    std::atomic<std::uint32_t> opened_ = 0;  ///< counts the batches opened, and the stop
    std::atomic<int> holding_ = 0;           ///< threads other than the caller that may hold the open batch
    std::atomic<int> sleeping_ = 0;
    std::atomic<bool> stopping_ = false;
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
    return asked == 0 ? std::min(Workers::MachineThreads(), Workers::kMostByDefault) : asked;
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

std::size_t Workers::MachineThreads() {
    return std::max(std::thread::hardware_concurrency(), 1u);
}

std::size_t Workers::Threads() {
    Shared& shared = TheShared();
    const std::scoped_lock calling(shared.calling);
    return ThreadsFor(shared.threads);
}

}  // namespace engine
