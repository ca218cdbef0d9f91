#pragma once

namespace game {

/// Pauses and resumes play, and takes screenshots.
class GameplayUtils {
public:
    static bool OnPause();
    /// Stops game time and mutes the game's sounds. Pauses do not nest.
    static void PauseGame();
    /// Restores the time scale from before the pause.
    static void ResumeGame();

    /// Writes a picture of the screen into the data folder, `superSize` times as large where that is above 1.
    static void PerformScreenshot(int superSize = 0);
};

}  // namespace game
