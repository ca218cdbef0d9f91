#pragma once

#include "game/camera_input/effects/camera_effect.h"

namespace game {

/// Shakes the view with smooth noise. Its two kinds exist so that each is tuned and played by itself.
class Rumble : public CameraEffect {
public:
    float Size = 1;  ///< degrees
    float Speed = 10;

    static void Describe(Description<Rumble>& type);

private:
    void OnUpdate() override { Shake(Size, Speed); }
};

class Earthquake : public Rumble {};
class SprintShake : public Rumble {};

}  // namespace game
