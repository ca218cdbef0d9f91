/*
 * Holds the state of the one run and drives its frames. A frame advances the clocks, then runs the
 * phases in order with any number of steps in the middle, or just a few phases while paused. An
 * InputError reported from a hook is kept in the state and thrown at the end of the frame, whereas
 * other exceptions are logged.
 */
#include "engine/scene/runtime.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/clocks.h"
#include "engine/scene/frame.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

struct AppState {
    RunSettings Settings;
    bool IsRunning = false;
    bool IsPaused = false;
    bool IsQuitRequested = false;
    bool HasQuit = false;
    std::exception_ptr BadInput;
};

// Not a RunState, since those may ask for the settings as they end.
AppState app;

// Runs both ends and all between, so the order of the values in Phase is the order of the frame.
void RunPhases(Phase first, Phase last) {
    for (auto phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
        FrameTask::RunAll(static_cast<Phase>(phase));
    }
}

void RunPlayFrame() {
    Lifecycle::RunStarts();
    RunPhases(Phase::Input, Phase::BeforeSteps);
    while (Clocks::BeginStep()) {
        RunPhases(Phase::StepHooks, Phase::StepRoutines);
        Clocks::EndStep();
    }
    RunPhases(Phase::AfterSteps, Phase::SceneLoads);
}

/// While the app is paused, such as under an ad, only the devices and services go on.
void RunHeldFrame() {
    for (const Phase phase : {Phase::Input, Phase::Services, Phase::Sound, Phase::Drawing}) FrameTask::RunAll(phase);
}

void SetPaused(bool paused) {
    // The flag changes before the notices go out, so a hook that calls Pause again while being
    // told does nothing.
    if (std::exchange(app.IsPaused, paused) == paused) return;
    Lifecycle::SendAppPause(paused);
    if (paused) FrameTask::RunAll(Phase::AppPause);
}

}  // namespace

Runtime::Runtime(RunSettings settings) {
    if (app.IsRunning) throw Error("the engine is running already");
    app = {.Settings = std::move(settings), .IsRunning = true};
}

Runtime::~Runtime() {
    Quit();
    Lifecycle::DestroyTemplates();
    AssetStore::DestroyAll();
    Lifecycle::FreeRemains();
    // Has to come before the settings are cleared, as a run state may still read them while it
    // ends.
    ResetRunStates();
    app = {};
}

const RunSettings& Runtime::Settings() {
    return app.Settings;
}

void Runtime::RunFrame(double realSeconds) {
    if (!IsPlaying()) throw Error("edit mode runs no frames");

    Clocks::BeginFrame(realSeconds);
    app.IsPaused ? RunHeldFrame() : RunPlayFrame();
    ThrowBadInput();
}

void Runtime::ThrowBadInput() {
    // Empties the slot before throwing, so the same error is not thrown again by the next frame.
    if (app.BadInput) std::rethrow_exception(std::exchange(app.BadInput, nullptr));
}

void Runtime::Pause() {
    SetPaused(true);
}

void Runtime::Resume() {
    SetPaused(false);
}

bool Runtime::IsPaused() {
    return app.IsPaused;
}

void Runtime::Quit() {
    // HasQuit is set first, so a second call, such as the destructor's, sends no notices but still
    // destroys the scenes.
    const bool sendsNotices = !std::exchange(app.HasQuit, true) && IsPlaying();
    if (sendsNotices) {
        Pause();
        Lifecycle::SendAppQuit();
    }
    Lifecycle::DestroyScenes();
    if (sendsNotices) FrameTask::RunAll(Phase::AppQuit);
}

void Runtime::RequestQuit() {
    app.IsQuitRequested = true;
}

bool Runtime::IsQuitRequested() {
    return app.IsQuitRequested;
}

void ReportCurrentException(const Tracked* culprit) {
    const auto* entity = dynamic_cast<const Entity*>(culprit);
    const std::string place = entity ? entity->Label() + ": " : "";
    try {
        // Rethrows the exception being handled, so this function may be called only from within a
        // catch block.
        throw;
    } catch (const InputError&) {
        // Keeps the first error, as later ones may just follow from it.
        if (!app.BadInput) app.BadInput = std::current_exception();
    } catch (const std::exception& failure) {
        Log::Error("{}{}", place, failure.what());
    } catch (...) {
        Log::Error("{}unknown exception", place);
    }
}

}  // namespace engine
