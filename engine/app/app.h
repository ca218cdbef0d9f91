#pragma once

#include <chrono>
#include <memory>

#include "engine/app/options.h"
#include "engine/base/log.h"
#include "engine/scene/runtime.h"

namespace engine {

class Window;

/// One run of a content folder, in a window or headless. Its end sends the pause and quit notices and saves.
class App {
public:
    /// Opens the saves and the devices. Throws InputError on bad content, a taken data folder or a missing display.
    explicit App(const AppOptions& options);
    ~App();

    /// Loads the scene of the options, or else the content's start scene.
    void LoadFirstScene();
    /// Runs one frame. In a window it first waits until the frame is due.
    void RunFrame();
    /// Whether the game, the window or a signal has asked to quit.
    bool IsOver() const;

    /// Has SIGINT and SIGTERM end every App in the ordinary way.
    static void QuitOnSignals();

private:
    using WallClock = std::chrono::steady_clock;

    void WaitWhileMinimised();
    /// Gives the real seconds since the last frame.
    double WaitForFrame();

    // Before the runtime, so that the log file also hears its end.
    LogFile log_;
    Runtime runtime_;
    std::string firstScene_;
    std::unique_ptr<Window> window_;
    WallClock::time_point lastFrame_;
    WallClock::time_point nextFrame_;
};

}  // namespace engine
