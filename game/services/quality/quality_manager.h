#pragma once

#include "game/prelude.h"

namespace game {

/// Keeps the player's system settings in the profile, and puts them into effect as a scene starts.
class QualityManager : public Component {
public:
    static float CameraSensitivity();
    static void SetCameraSensitivity(float value);

    /// The most that traffic puts on the streets. A value is stored within the limits, and takes effect as it is.
    static int CountVehicles();
    static int CountPedestrians();
    static void SetCountVehicles(int value);
    static void SetCountPedestrians(int value);
    /// Notes that the player has left the presets.
    static void MarkSettingsAsCustom();

private:
    void OnStart() override;
};

}  // namespace game
