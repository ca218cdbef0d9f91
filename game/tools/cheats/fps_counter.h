#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

/// Shows the frames counted in each period of real time, as a rate, on the label beside it.
class FPSCounter : public Component {
public:
    float fpsMeasurePeriod = 0.5f;  ///< seconds
    std::string display = "{0} FPS";

    int CurrentFps() const { return currentFps; }

    static void Describe(Description<FPSCounter>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    int fpsAccumulator = 0;
    float fpsNextPeriod = 0;  ///< real seconds
    int currentFps = 0;
};

/// Shows the rate of the last frame, rounded up, every fifth of a second of game time.
class Fps : public Component {
public:
    Ref<engine::Label> fpsText;
    float fps = 0;

    static void Describe(Description<Fps>& type);

private:
    void OnCreate() override;
    Routine Sample();
};

}  // namespace game
