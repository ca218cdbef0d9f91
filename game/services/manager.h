#pragma once

#include <string>

#include "game/core/bases/scene_instance.h"

namespace game {

/// The app-wide object through which plain analytics events and toasts go.
class Manager : public Component, public SceneInstance<Manager> {
public:
    /// Both are set by RemoteConfigControl.
    bool analyticsIsReady = false;
    bool loadRemoveConfigSuccess = false;

    /// Sends an event without parameters, or drops it while analytics are not ready or the player has not consented.
    void LogEventAnalytics(std::string name) const;
    static void ShowMessage(std::string message);
    /// Adds the game time since the last call to the stored play time.
    void SaveTimePlay();

private:
    void OnCreate() override;

    int startTimePlay = 0;  ///< seconds
    int timePlay = 0;       ///< seconds
};

}  // namespace game
