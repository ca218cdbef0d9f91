#pragma once

#include "game/prelude.h"

namespace game {

class MultiCamera;

/// The pose shown during a change of mode, which chases the pose that the new mode wants.
class CameraTransform {
public:
    /// Starts at rest where the rig stands.
    explicit CameraTransform(const MultiCamera& rig);

    /// Replaces the rig's pose by the chasing one, whose smoothing time shrinks from `speed` to nothing over `timeMax`
    /// seconds. Tells whether it is still on its way.
    bool Interpolate(MultiCamera& rig, float speed, float timeMax);

private:
    void ChaseRotation(Quat wanted, float smoothTime);
    bool HasReached(const MultiCamera& rig) const;

    Vec3 position_;
    Quat rotation_;
    float fieldOfView_;
    Vec3 positionVelocity_;
    Vec3 angleVelocity_;  ///< degrees per second
    float fieldOfViewVelocity_ = 0;
    float elapsed_ = 0;  ///< seconds
    float speedRatio_ = 1;
};

}  // namespace game
