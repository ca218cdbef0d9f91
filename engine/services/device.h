#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// The machine that the game runs on. What a desktop cannot tell comes from the settings file.
class Device {
public:
    static bool IsOnline();
    /// The user's language as a two-letter code, such as "en" or "ru".
    static std::string Language();
    static float Dpi();
    /// Megabytes of memory in the whole system.
    static int MemoryMb();
    /// Processors that the system offers; at least 1.
    static int ProcessorCount();
    /// The version of the phone's system interface.
    static int SdkLevel();
    /// Whether its graphics can draw full-screen passes over a camera's picture. Every desktop driver can; the
    /// settings file may play a phone that cannot.
    static bool SupportsImageEffects();
    /// The app's own version, such as "0.1.0", which an update changes.
    static std::string Version();
    /// Whether this is a build for developers, with their cheats and panels, rather than one for players.
    static bool IsDevelopmentBuild();
    /// Random, and the same for as long as the data folder is kept.
    static std::string Id();

    /// Milliseconds of rest and vibration in turn, repeated from the index repeatFrom unless that is -1.
    /// A desktop has no vibrator, and logs the request.
    static void Vibrate(std::span<const std::int64_t> pattern, int repeatFrom = -1);
    static void Vibrate(std::int64_t milliseconds);
    static void StopVibrating();

    /// Minimises the window.
    static void MoveToBackground();
    /// Shows a line of text over everything for a moment.
    static void ShowToast(std::string text);

    /// The address that the settings file gives under a name, or "".
    static std::string Link(std::string_view name);
    /// Opens an http or https address in the browser, and refuses any other. Without a window it is only logged.
    static bool OpenLink(std::string_view address);
};

}  // namespace engine
