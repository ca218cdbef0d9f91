#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

class RoutineTask;

/// What a routine waits for. The functions below make one.
struct Wait {
    enum class Kind { Frame, FrameEnd, Step, GameSeconds, RealSeconds };

    Kind For;
    float Seconds;
};

// clang-format off
inline Wait NextFrame() { return {Wait::Kind::Frame, 0}; }
inline Wait FrameEnd() { return {Wait::Kind::FrameEnd, 0}; }
inline Wait NextStep() { return {Wait::Kind::Step, 0}; }
/// Game time; 0 is one frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameSeconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
// clang-format on

/// A started routine. It tests false once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineTask> task) : task_(task) {}

    explicit operator bool() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<RoutineTask> task_;
};

/// A coroutine that a component runs with StartRoutine. It can await a Wait or another Routine.
/// Take arguments by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Runs an inner routine to its end, and passes on its exception.
    struct InnerAwaiter {
        Frame Inner;

        bool await_ready() const { return false; }
        void await_suspend(Frame outer) const;
        void await_resume() const;
    };

    struct promise_type {
        RoutineTask* Task = nullptr;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }

        std::suspend_always await_transform(Wait wait) const;
        InnerAwaiter await_transform(const Routine& inner) const { return {inner.frame_}; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RoutineTask;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace engine
