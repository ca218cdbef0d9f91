#pragma once

#include "game/core/bases/scene_instance.h"

namespace game {

/// Counts the play time after which the in-game ad pop-up opens.
class Timer : public Component, public SceneInstance<Timer> {
public:
    Ref<Object> PopupAds;
    float timeRemaining = 0;  ///< game seconds, counted up since the last reset
    bool timerIsRunning = false;

    /// It never runs before the tutorial and its shop panel are done.
    void ResetTime(bool run, float value);

    static void Describe(Description<Timer>& type);

private:
    void OnStart() override { Register(); }
    void OnFrame() override;
};

}  // namespace game
