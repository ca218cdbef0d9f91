/*
 * Runs the whole program and turns its outcome into an exit code. Play loads the script, opens the
 * app, plays the script, waits out the time and quits; what it throws is sorted by type in
 * RunProgram.
 */
#include "engine/app/program.h"

#include "engine/app/actor.h"
#include "engine/app/inspection.h"
#include "engine/app/script.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/math/scalar.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int kExitFailed = 1;
constexpr int kExitBadInput = 2;

int Play(const AppOptions& options) {
    // Loaded first, so a bad script fails before a window opens.
    const Script script = options.ScriptFile.empty() ? Script{} : Script::Load(options.ScriptFile);
    App::QuitOnSignals();
    App app(options);
    app.LoadFirstScene();
    script.Play(app);
    // Time spent on the script counts: with --seconds 10 and a script of 4 seconds, 6 remain. A
    // window without --seconds gets infinity, so time alone does not end it.
    const double length = options.Seconds.value_or(options.Headless ? 0 : kInfinity);
    Actor(app).Wait(length - Time::Exact(Clock::Real));

    // The poses are gone after quitting, but errors can still come of it.
    const std::string state = HashOfPoses();
    Runtime::Quit();
    if (options.Headless) {
        fmt::print("{{\"frames\":{},\"errors\":{},\"state\":\"{}\"}}\n", Time::FrameCount(), Log::ErrorCount(), state);
    }
    return Log::ErrorCount() == 0 ? 0 : kExitFailed;
}

int Fail(const std::exception& failure, int exitCode) {
    Log::Error("{}", Replace(failure.what(), "\n", " "));
    return exitCode;
}

}  // namespace

int RunProgram(const std::string& title, int argc, const char* const* argv) {
    try {
        const std::optional<AppOptions> options = AppOptions::Parse(title, argc, argv);
        return options ? Play(*options) : 0;
    } catch (const InputError& failure) {
        return Fail(failure, kExitBadInput);
    } catch (const std::exception& failure) {
        return Fail(failure, kExitFailed);
    }
}

}  // namespace engine
