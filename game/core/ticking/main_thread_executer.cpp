/*
 * Works off a queue of actions at the pace of RunsPerFrame; with 12 queued and the default of 5,
 * they take three frames.
 */
#include "game/core/ticking/main_thread_executer.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(MainThreadExecuter);

void MainThreadExecuter::Describe(Description<MainThreadExecuter>& type) {
    type.Field("RunsPerFrame", &MainThreadExecuter::RunsPerFrame);
}

void MainThreadExecuter::OnFrame() {
    for (int run = 0; run < RunsPerFrame && !runnables.empty(); ++run) {
        const Runnable runnable = std::move(runnables.front());
        // Taken out of the queue before it runs, so the action may itself call Run. What it adds
        // goes to the back and can still run in this frame if the limit allows.
        runnables.pop_front();
        runnable();
    }
}

}  // namespace game
