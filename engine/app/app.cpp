/*
 * Sets up one run of the app and paces its frames. LoadFirstScene comes before the first RunFrame,
 * as it sets the times from which that frame is scheduled and measured. With a window, a frame
 * waits for its turn, polls events and passes on the real seconds elapsed; without one, the
 * runtime is called directly and nothing waits. Signals and quit requests both show through
 * IsOver.
 */
#include "engine/app/app.h"

#include <csignal>
#include <random>
#include <thread>

#include "engine/app/window.h"
#include "engine/audio/audio.h"
#include "engine/base/workers.h"
#include "engine/content/project_settings.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/input/key_bindings.h"
#include "engine/scene/frame.h"
#include "engine/scene/screen.h"
#include "engine/services/ads.h"
#include "engine/services/service_overlay.h"
#include "engine/services/service_settings.h"
#include "engine/storage/preferences.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Integer division gives 16,666,666 nanoseconds.
constexpr auto kFramePeriod = std::chrono::nanoseconds(1s) / 60;
constexpr auto kMinimisedPollPeriod = 50ms;
constexpr DateTime::Fields kRepeatableStartDate{2025, 6, 1, 12};
constexpr char kLogFile[] = "log.txt";

// This is the type that the language lets a signal handler write.
volatile std::sig_atomic_t signalled = 0;

// Without a window the cast gives null, and nothing is presented.
const FrameTask kPresent(Phase::Drawing, [] {
    if (const Ref<Window> window = Desktop::current.As<Window>()) window->Present();
});
const FrameTask kSaveOnPause(Phase::AppPause, Preferences::Save);
const FrameTask kSaveOnQuit(Phase::AppQuit, Preferences::Save);

// A given seed is used as it is, a windowed run without one draws a random seed, and a headless
// run keeps the default of RunSettings. The repeatable date needs both a seed and a headless run.
// An explicit start date is assigned last, so it wins over that one.
RunSettings SettingsFor(const AppOptions& options) {
    RunSettings settings{.ContentFolder = options.ContentFolder, .DataFolder = options.DataFolder};
    if (options.Seed) {
        settings.Seed = *options.Seed;
    } else if (!options.Headless) {
        settings.Seed = std::random_device()();
    }
    if (options.Seed && options.Headless) settings.StartDate = DateTime::From(kRepeatableStartDate);
    if (options.StartDate) settings.StartDate = options.StartDate;
    return settings;
}

}  // namespace

App::App(const AppOptions& options)
    : log_(options.DataFolder + "/" + kLogFile, options.Verbose ? LogLevel::Info : LogLevel::Warning),
      runtime_(SettingsFor(options)) {
    Workers::SetThreads(options.Threads);
    const ProjectSettings& project = ProjectSettings::Apply();
    firstScene_ = options.Scene.empty() ? project.StartScene : options.Scene;
    if (project.IsAddedOnly(firstScene_)) {
        throw InputError("--scene {}: it is only added beside a running scene, and cannot start alone", firstScene_);
    }
    if (const auto bindings = Resources::Find<KeyBindings>(KeyBindings::kPath)) bindings->MakeCurrent();
    Resources::Load<Font>(Font::kDefaultPath);  // without it no text would show

    Screen::SetSize(options.Width, options.Height);
    if (!options.Headless) {
        window_ = std::make_unique<Window>(options.Title, options.Width, options.Height);
        Audio::UseSpeakers();
    }
    Preferences::Open(options.DataFolder);
    ServiceSettings::Current();  // so that a malformed file is reported at the start
    ShowServiceOverlay();
}

App::~App() {
    // Quitting happens in the destructor's body, while the window, the runtime and the log still
    // exist: members are destroyed after it.
    Runtime::Quit();
}

void App::LoadFirstScene() {
    Scenes::LoadNow(firstScene_);
    // A run without frames must still refuse what the load's hooks found wrong.
    Runtime::ThrowBadInput();
    // Starting both times here keeps the loading out of the first frame's seconds, and lets that
    // frame begin without a sleep.
    lastFrame_ = nextFrame_ = WallClock::now();
}

void App::RunFrame() {
    if (!window_) return Runtime::RunFrame();
    const double realSeconds = WaitForFrame();
    window_->PollEvents();
    if (window_->IsMinimised()) WaitWhileMinimised();
    Runtime::RunFrame(realSeconds);
}

// If a frame due at 100 ms wakes at 102, the next is still due at about 116.7. If it wakes at 130,
// the next is due at 130 and starts without sleeping. The result is the time between two wakings,
// so it includes the sleep.
double App::WaitForFrame() {
    std::this_thread::sleep_until(nextFrame_);
    const WallClock::time_point now = WallClock::now();
    // Keeping to a schedule evens out oversleeping; a late frame is not made up for.
    nextFrame_ = std::max(nextFrame_ + kFramePeriod, now);
    return std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count();
}

void App::WaitWhileMinimised() {
    Runtime::Pause();
    while (window_->IsMinimised() && !IsOver()) {
        std::this_thread::sleep_for(kMinimisedPollPeriod);
        // RunFrame polls no events until this returns, so the loop must do it to learn that the
        // window is back.
        window_->PollEvents();
    }
    // An ad resumes the app itself, when it ends.
    if (!IsOver() && !Ads::OnScreen()) Runtime::Resume();
}

bool App::IsOver() const {
    return signalled || Runtime::IsQuitRequested();
}

void App::QuitOnSignals() {
    // The handler just sets the flag, since little else is permitted inside one. The loops that
    // run frames notice it at their next IsOver.
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { signalled = 1; });
}

}  // namespace engine
