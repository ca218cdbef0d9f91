#pragma once

#include "game/camera_input/modes/chase_camera_mode.h"

namespace game {

/// The camera of gliding and rope flight, which pitches with the flight path.
class FlyCameraMode : public ChaseCameraMode {
public:
    Modes::Type Kind() const override { return Modes::Type::Fly; }
    void Init() override;
    void PostUpdate() override;

private:
    Vec3 FollowedPoint() const override;

    Vec3 lastFollowedPoint_;
};

}  // namespace game
