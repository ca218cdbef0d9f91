#pragma once

#include "game/camera_input/input/sample_filter.h"
#include "game/camera_input/modes/camera_mode.h"
#include "game/camera_input/modes/target_follower.h"

namespace game {

/// The base of the cameras that trail their target and keep out of walls. They follow and test for obstacles in the
/// physics step, and turn in the frame.
class FollowCameraMode : public CameraMode {
public:
    bool LerpFromLastPos = true;  ///< each activation starts at the target, not where the last one ended
    bool dbgRing = false;         ///< shows the dead zone

    void Init() override;
    void OnActivate() override;
    void Reset() override;
    void FixedStepUpdate() override;

    static void Describe(Description<FollowCameraMode>& type);

protected:
    /// Averages nine steps alike.
    static PositionFilter EvenFilter() { return {10, 1}; }

    virtual Vec3 FollowedPoint() const { return follower_.Position(); }
    virtual float WantedDistance() const { return Tuning("Distance"); }
    TargetFollower::Settings FollowSettings() const;

    void UpdateCollision();
    void Follow(Vec3 goal);
    /// Sets the look-at point, which obstacles push from the offset point toward the head.
    void UpdateDistance();

    /// Turns from wherever the camera points now, and tells whether there was any input.
    bool RotateCamera(Vec2 input);
    /// Whether the look controls were used a moment ago.
    bool IsBeingTurned() const;
    /// Counts down the time for which an activation, or the Reset input, holds the camera behind its target.
    bool IsHeldBehind();
    float TargetYaw() const { return Math::ToSpherical(Target->Forward()).Yaw; }

    PositionFilter targetFilter_ = EvenFilter();
    Spherical angles_;
    float rotationInputTimeout_ = 0;  ///< seconds since the look controls were used
    float resetTimeout_ = 0;          ///< seconds until the camera may turn by itself

private:
    TargetFollower follower_;
    float activateTimeout_ = 0;
    float freeShare_ = 0;  ///< of the way from the head to the offset point
    float freeShareVelocity_ = 0;
};

}  // namespace game
