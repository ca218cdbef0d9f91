#pragma once

#include "game/camera_input/modes/camera_mode.h"

namespace game {

/// Looks through the target's eyes, and hides it once the camera has arrived there.
class FPSCameraMode : public CameraMode {
public:
    Modes::Type Kind() const override { return Modes::Type::FPS; }
    void SetCameraTarget(Ref<Object> target) override;
    void OnActivate() override;
    void Reset() override;
    void OnDeactivate() override { SetTargetHidden(false); }
    void PostUpdate() override;

private:
    void LookFromEyes(Vec3 direction);
    void SetTargetHidden(bool hidden);

    bool targetHidden_ = false;
    float activateTimeout_ = 0;  ///< seconds for which the view still follows the target's own
};

}  // namespace game
