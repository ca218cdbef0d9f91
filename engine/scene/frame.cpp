/*
 * Collects the engine's tasks by phase and runs them on request.
 */
#include "engine/scene/frame.h"

#include <array>
#include <vector>

#include "engine/scene/entity.h"

namespace engine {
namespace {

auto& TasksOf(Phase phase) {
    // Made at first use, as tasks register from static constructors, whose order across sources is
    // not fixed. AppQuit must stay the last phase, for it sets the size.
    static std::array<std::vector<void (*)()>, static_cast<size_t>(Phase::AppQuit) + 1> tasks;
    return tasks[static_cast<size_t>(phase)];
}

}  // namespace

FrameTask::FrameTask(Phase phase, void (*run)()) {
    TasksOf(phase).push_back(run);
}

void FrameTask::RunAll(Phase phase) {
    for (const auto run : TasksOf(phase)) Guarded(nullptr, run);
}

}  // namespace engine
