#pragma once

#include "game/camera_input/effects/spring_effects.h"

namespace game {

/// Dips the camera on landing, the deeper the harder the impact.
class Fall : public SpringEffect {
public:
    float Force = 0;  ///< added to the spring's velocity in each of the first frames
    int ForceFrames = 0;
    float ImpactVelocity = 0;  ///< set before each play

    static void Describe(Description<Fall>& type);

private:
    void OnPlay() override;
    void OnUpdate() override;

    int forceFramesLeft_ = 0;
};

}  // namespace game
