#pragma once

namespace engine {

/// The parts of a frame, in order.
enum class Phase {
    Input,
    Pointers,
    BeforeSteps,

    // Once for each physics step:
    StepHooks,
    StepAnimation,
    Simulation,  ///< with the trigger and contact hooks
    StepRoutines,

    AfterSteps,
    Services,
    FrameHooks,
    Routines,
    DelayedCalls,
    Tweens,
    Animation,
    LateFrameHooks,
    Effects,
    Layout,
    Sound,
    Drawing,
    FrameEndRoutines,
    Destruction,
    SceneLoads,

    // Not in a frame, but after the components' notices:
    AppPause,
    AppQuit,
};

/// Gives an engine system its place in the frame. It stands at namespace scope in the system's source:
///
///     const FrameTask kSimulate(Phase::Simulation, [] { world->Step(); });
///
/// The tasks of one phase must not depend on their order.
class FrameTask {
public:
    FrameTask(Phase phase, void (*run)());

    static void RunAll(Phase phase);
};

}  // namespace engine
