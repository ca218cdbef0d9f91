#pragma once

#include "game/camera_input/modes/follow_camera_mode.h"

namespace game {

/// The base of the cameras for fast targets, which pull back with speed and turn behind the direction of travel.
class ChaseCameraMode : public FollowCameraMode {
protected:
    float WantedDistance() const override;

    /// Turns by the look controls themselves, which work whatever the input slots say.
    void RotateByControls();
    /// Once the look controls have rested, turns ever faster toward a pitch and, at speed, behind the travel.
    void UpdateAutoReset(Vec3 velocity, float goalPitch);

    PositionFilter velocityFilter_ = EvenFilter();

private:
    void TurnToward(Spherical goal);

    bool followsTravel_ = false;
    float turnRate_ = 0;  ///< degrees per second
};

}  // namespace game
