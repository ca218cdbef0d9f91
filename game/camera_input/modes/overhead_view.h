#pragma once

#include "game/core/maths/math.h"

namespace game {

class CameraMode;
class InputManager;
class MultiCamera;

/// The zoom and the turn of a view from above, whose pitch follows its zoom.
class OverheadView {
public:
    float Distance = 0;

    /// Takes the configured distance and yaw.
    void Start(const CameraMode& mode);
    /// Applies the Zoom and Rotate inputs, and gives the direction to look in.
    Vec3 Update(const CameraMode& mode, const InputManager& input, MultiCamera& rig);

private:
    /// Gives how far out the view now is, in 0..1.
    float Zoom(const CameraMode& mode, float closer, MultiCamera& rig);

    float yaw_ = 0;  ///< radians
};

}  // namespace game
