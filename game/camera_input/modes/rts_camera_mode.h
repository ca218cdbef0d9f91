#pragma once

#include <optional>

#include "game/camera_input/modes/camera_mode.h"
#include "game/camera_input/modes/overhead_view.h"

namespace game {

/// Looks down on a map, over which it is dragged, steered by keys or pushed by the mouse at the screen's border.
class RTSCameraMode : public CameraMode {
public:
    Modes::Type Kind() const override { return Modes::Type::RTS; }
    void OnActivate() override;
    void PostUpdate() override;

private:
    /// Each gives this frame's move over the ground.
    Vec3 Drag();
    Vec3 Coast();
    Vec3 Steer() const;

    std::optional<Vec3> GroundUnder(Vec2 screenPoint) const;
    void MoveWithinMap(Vec3 move);

    OverheadView view_;
    std::optional<Vec3> grabbed_;  ///< the point of the ground that stays under the pointer
    Vec3 dragVelocity_;
    float coastSecondsLeft_ = 0;
};

}  // namespace game
