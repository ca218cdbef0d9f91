#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/date_time.h"

namespace engine {

struct RunSettings {
    /// Edit mode runs no hooks and no frames: tools build or load files, change them, and save.
    bool EditMode = false;
    uint64_t Seed = 1;
    std::string ContentFolder;
    /// Where saves go. Empty keeps them in memory.
    std::string DataFolder;
    /// UTC. Without one the run takes the machine's date and time zone.
    std::optional<DateTime> StartDate;
};

/// One run of the engine; there is one at a time. Ending it quits, destroys the scenes and resets every RunState.
class Runtime {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit Runtime(RunSettings settings = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static const RunSettings& Settings();
    static bool IsPlaying() { return !Settings().EditMode; }

    /// Runs one frame, `realSeconds` after the last. Throws InputError when content turned out to be bad.
    static void RunFrame(double realSeconds = kFrameSeconds);
    /// Throws the first InputError that a hook has met since the last frame, which a frame would throw at its end.
    static void ThrowBadInput();

    /// Send the app's notices. Each does nothing in the state that it leads to. A paused app runs no hooks, and only
    /// real time passes.
    static void Pause();
    static void Resume();
    static bool IsPaused();
    /// Pauses, then sends the quit notice and destroys the scenes. The destructor does so if nobody has.
    static void Quit();

    /// Asks whoever runs the frames to stop after this one.
    static void RequestQuit();
    static bool IsQuitRequested();
};

}  // namespace engine
