#pragma once

#include "game/camera_input/modes/follow_camera_mode.h"

namespace game {

/// The camera on foot: it orbits the player, leans into the movement, swings back behind, and helps to aim.
class ThirdPersonCameraMode : public FollowCameraMode {
public:
    bool AutoReset = true;       ///< swings back behind the target once after each turn by the player
    float AutoResetTimeout = 1;  ///< seconds without look input before it does
    float AutoResetSpeed = 1;
    float AutoAimSensitivity = 1;
    float AutoAimDuration = 0.2f;  ///< seconds of turning toward the enemy for each press of Aim

    Modes::Type Kind() const override { return Modes::Type::ThirdPerson; }
    void Init() override;
    void PostUpdate() override;

    static void Describe(Description<ThirdPersonCameraMode>& type);

private:
    /// The followed point's horizontal speed since the last frame.
    float MeasureSpeed();
    void UpdateFollow(float speed);
    void UpdateYRotation(float speed);
    void UpdateDir();
    Vec3 UpdateAutoReset(Vec3 direction);
    void UpdateAutoAim();
    Spherical BehindTarget() const { return {TargetYaw(), TunedPitch("DefaultYRotation")}; }

    Vec3 lastFollowedPoint_;
    bool rotationInput_ = false;
    bool hasRotated_ = false;  ///< since the last swing back
    float autoAimSeconds_ = 0;
    bool autoAimPerformed_ = false;
};

/// The same camera with a configuration of its own, for large player models.
class ThirdPersonCameraModeBIG : public ThirdPersonCameraMode {
public:
    Modes::Type Kind() const override { return Modes::Type::ThirdPersonBig; }
};

}  // namespace game
