#pragma once

#include "game/camera_input/effects/camera_effect.h"
#include "game/camera_input/effects/spring.h"

namespace game {

/// An effect that moves the camera on a spring, released anew at each play.
class SpringEffect : public CameraEffect {
public:
    float Mass = 0;
    float Distance = 0;  ///< how far the spring is pulled out at the start
    float Strength = 0;
    float Damping = 0;

    static void Describe(Description<SpringEffect>& type);

protected:
    void OnPlay() override { spring_.Setup(Mass, Distance, Strength, Damping); }

    Spring spring_;
};

/// Bounces the camera up and down.
class Stomp : public SpringEffect {
private:
    void OnUpdate() override;
};

/// Shakes the view and rocks the camera along the line to an explosion.
class ExplosionCFX : public SpringEffect {
public:
    Vec3 position;   ///< of the explosion
    float Size = 1;  ///< degrees
    float Speed = 10;

    static void Describe(Description<ExplosionCFX>& type);

private:
    void OnPlay() override;
    void OnUpdate() override;

    Vec3 towardExplosion_;
};

}  // namespace game
