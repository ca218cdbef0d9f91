#pragma once

#include <deque>

#include "game/core/bases/scene_instance.h"

namespace game {

/// Runs queued actions a few per frame, oldest first.
class MainThreadExecuter : public Component, public SceneInstance<MainThreadExecuter> {
public:
    using Runnable = engine::Action;

    int RunsPerFrame = 5;

    /// Empty when there is none.
    static Ref<MainThreadExecuter> Instance() { return instance; }

    void Run(Runnable runnable) { runnables.push_back(std::move(runnable)); }

    static void Describe(Description<MainThreadExecuter>& type);

private:
    void OnCreate() override { RegisterForWholeRun(); }
    void OnFrame() override;

    std::deque<Runnable> runnables;
};

}  // namespace game
