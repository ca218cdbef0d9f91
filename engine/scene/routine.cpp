/*
 * Keeps started routines as tasks in one list and resumes each in the phase that its wait calls
 * for. Awaiting a Wait records it in the task, and awaiting a Routine pushes that onto the task's
 * stack. Both suspend the coroutine and leave the loop in Resume to pick what runs next.
 */
#include "engine/scene/routine.h"

#include "engine/base/run_state.h"
#include "engine/scene/clocks.h"
#include "engine/scene/routine_task.h"

namespace engine {
namespace {

RunState<std::vector<std::unique_ptr<RoutineTask>>> tasks;

const FrameTask kStepRoutines(Phase::StepRoutines, [] { RoutineTask::ResumeDue(Phase::StepRoutines); });
const FrameTask kRoutines(Phase::Routines, [] { RoutineTask::ResumeDue(Phase::Routines); });
const FrameTask kFrameEndRoutines(Phase::FrameEndRoutines, [] { RoutineTask::ResumeDue(Phase::FrameEndRoutines); });

Clock ClockOf(Wait::Kind kind) {
    return kind == Wait::Kind::RealSeconds ? Clock::Real : Clock::Game;
}

}  // namespace

RoutineHandle::operator bool() const {
    return task_ && task_->IsRunning();
}

void RoutineHandle::Stop() const {
    if (task_) task_->Stop();
}

void Routine::InnerAwaiter::await_suspend(Frame outer) const {
    // Only pushes the inner routine; the loop in Resume starts it once the outer one is suspended.
    outer.promise().Task->Enter(Inner);
}

void Routine::InnerAwaiter::await_resume() const {
    if (Inner.promise().Failure) std::rethrow_exception(Inner.promise().Failure);
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) const {
    Task->Await(wait);
    return {};
}

// Remembers the owner's routineEpoch_, so changing that number ends the tasks started before the
// change.
RoutineTask::RoutineTask(Component& owner, Routine routine)
    : owner_(owner), epoch_(owner.routineEpoch_), routine_(std::move(routine)) {
    Enter(routine_.frame_);
}

RoutineHandle RoutineTask::Start(Component& owner, Routine routine) {
    RoutineTask& task = *tasks->emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
    task.Resume();
    return RoutineHandle(task);
}

void RoutineTask::ResumeDue(Phase phase) {
    // A resumed routine may start others, which grows the list. Indexing survives that, and the
    // count taken beforehand leaves the newcomers for a later pass.
    for (size_t index = 0, count = tasks->size(); index < count; ++index) {
        RoutineTask& task = *(*tasks)[index];
        if (task.IsRunning() && task.IsDue(phase)) task.Resume();
    }
}

void RoutineTask::DropEnded() {
    // Destroyed only once the list is whole again, since a routine's locals have destructors.
    std::vector<std::unique_ptr<RoutineTask>> ended;
    for (auto& task : *tasks) {
        if (!task->IsRunning()) ended.push_back(std::move(task));
    }
    std::erase(*tasks, nullptr);
}

void RoutineTask::Await(Wait wait) {
    wait_ = wait.For;
    // A wait begun in frame 10 is due in frame 11 at the earliest, even for 0 seconds.
    firstFrame_ = Time::FrameCount() + 1;
    dueTime_ = Time::Exact(ClockOf(wait.For)) + wait.Seconds;
}

void RoutineTask::Enter(Routine::Frame inner) {
    inner.promise().Task = this;
    stack_.push_back(inner);
}

bool RoutineTask::IsDue(Phase phase) const {
    if (wait_ == Wait::Kind::Step) return phase == Phase::StepRoutines;
    if (wait_ == Wait::Kind::FrameEnd) return phase == Phase::FrameEndRoutines;
    return wait_ && phase == Phase::Routines && Time::FrameCount() >= firstFrame_ && HasCome(dueTime_, ClockOf(*wait_));
}

void RoutineTask::Resume() {
    const Component* owner = owner_.Get();
    wait_.reset();
    // A finished inner routine is popped and its outer one goes on in the same pass, so awaiting a
    // routine that never waits costs no frame.
    while (!wait_ && !stack_.empty()) {
        const Routine::Frame frame = stack_.back();
        frame.resume();
        if (frame.done()) stack_.pop_back();
    }
    if (!stack_.empty()) return;

    ended_ = true;
    // An inner failure has been rethrown into the routine awaiting it, so only what escapes the
    // outermost one is left here.
    if (const auto failure = routine_.frame_.promise().Failure) {
        Guarded(owner, [&] { std::rethrow_exception(failure); });
    }
}

}  // namespace engine
