#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/date_time.h"

namespace engine {

/// How the app is to run: what the command line says.
struct AppOptions {
    std::string Title;
    std::string ContentFolder;
    std::string DataFolder;
    std::string Scene;  ///< empty is the content's own start scene
    int Width = 1280;
    int Height = 720;
    /// Runs through null devices on a virtual clock, as fast as it can.
    bool Headless = false;
    /// With one, a headless run also starts at a fixed date, so that it can be repeated exactly.
    std::optional<std::uint64_t> Seed;
    /// UTC; a date to start at in place of the machine's or the repeatable one, as a later day of play.
    std::optional<DateTime> StartDate;
    std::optional<double> Seconds;
    /// Threads that share the frame's work, the main one counted; 0 is all that the machine has.
    std::size_t Threads = 0;
    std::string ScriptFile;
    /// Shows the whole log on the terminal, and not only its warnings and errors.
    bool Verbose = false;

    /// Throws InputError on a bad option. Gives nothing when it has printed the help instead.
    static std::optional<AppOptions> Parse(const std::string& title, int argc, const char* const* argv);
};

}  // namespace engine
