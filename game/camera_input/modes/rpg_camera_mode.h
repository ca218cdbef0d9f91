#pragma once

#include "game/camera_input/modes/follow_camera_mode.h"
#include "game/camera_input/modes/overhead_view.h"

namespace game {

/// Follows the target from above, and blends its distance when another configuration is selected.
class RPGCameraMode : public FollowCameraMode {
public:
    Modes::Type Kind() const override { return Modes::Type::RPG; }
    void OnActivate() override;
    void PostUpdate() override;

private:
    float WantedDistance() const override { return view_.Distance; }
    void OnTransitionStart() { distanceBeforeBlend_ = view_.Distance; }
    void OnTransit(const std::string& mode, float t);

    OverheadView view_;
    float distanceBeforeBlend_ = 0;
};

}  // namespace game
