#pragma once

#include "game/world/cutscenes/cutscene.h"

namespace game {

class CameraMode;

/// Holds the camera at a fixed spot, in a mode of its own that keeps the hero in view. It never ends by itself.
class CustscenCameraControl : public Cutscene {
public:
    Ref<game::CameraMode> CameraMode;  ///< a template, taken from the pool for each use
    Ref<Object> Target;
    Ref<Object> CameraPosition;
    Ref<Object> cameraTransform;
    Ref<game::CameraMode> cameraMode;  ///< the instance in use
    bool isChangeMode = false;         ///< the start mode comes back at the end, as no camera action follows

    void StartScene() override;
    void EndScene(bool isCheck) override;

    static void Describe(Description<CustscenCameraControl>& type);

private:
    void OnLateFrame() override;

    bool NextFrameHoldsCamera() const;
};

}  // namespace game
