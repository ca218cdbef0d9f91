#pragma once

#include "game/camera_input/modes/camera_mode.h"

namespace game {

/// Drifts to a place beside the target and looks at it. It has no configuration.
class ShopCameraMode : public CameraMode {
public:
    float Indent = -2;          ///< the place's x in the frame of the target's parent
    float CameraSpeed = 0.01f;  ///< the share of the remaining way covered in each frame

    Modes::Type Kind() const override { return Modes::Type::Shop; }
    void Init() override;
    void GameUpdate() override;
    void SetCameraConfigMode(std::string_view) override {}

    static void Describe(Description<ShopCameraMode>& type);

private:
    Ref<Object> positionFinder_;
};

}  // namespace game
