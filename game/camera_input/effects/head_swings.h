#pragma once

#include "game/camera_input/effects/camera_effect.h"

namespace game {

/// Swings the view to and fro about one axis, from the spot where the camera stood at the start.
class HeadSwing : public CameraEffect {
public:
    float Angle = 1;   ///< degrees
    float Speed = 10;  ///< radians per second

    static void Describe(Description<HeadSwing>& type);

private:
    virtual Vec3 Axis() const = 0;

    void OnPlay() override { startPosition_ = Rig().Position(); }
    void OnUpdate() override;

    Vec3 startPosition_;
};

/// A nod.
class Yes : public HeadSwing {
    Vec3 Axis() const override { return Vec3::Right(); }
};

/// A shake of the head.
class No : public HeadSwing {
    Vec3 Axis() const override { return Vec3::Up(); }
};

}  // namespace game
