#pragma once

#include <optional>

#include "game/camera_input/modes/camera_mode.h"

namespace game {

/// Inspects a scene: turns about a point, pans it, zooms, and moves it to what is under the mouse on Reset.
class OrbitCameraMode : public CameraMode {
public:
    Modes::Type Kind() const override { return Modes::Type::Orbit; }
    void Init() override;
    void PostUpdate() override;

private:
    void UpdatePan();
    /// Slides the look-at point across the view.
    void Pan(Vec2 amount);
    void EaseToNewTarget();
    void Zoom(float amount);

    std::optional<Vec2> lastPanPosition_;  ///< pixels
    Vec3 newTarget_;
    float easeSecondsLeft_ = 0;
};

}  // namespace game
