/*
 * Init places a marker beside the target, facing it, and each update moves the camera a fixed
 * share of the way to the marker's pose.
 */
#include "game/camera_input/modes/shop_camera_mode.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(ShopCameraMode);

void ShopCameraMode::Describe(Description<ShopCameraMode>& type) {
    type.Extends<CameraMode>()
        .Field("Indent", &ShopCameraMode::Indent)
        .Field("CameraSpeed", &ShopCameraMode::CameraSpeed);
}

void ShopCameraMode::Init() {
    CameraMode::Init();
    // A repeated Init keeps the first marker, even if the target has moved since.
    if (positionFinder_) return;
    positionFinder_ = Object::Create("Position Finder");
    positionFinder_->SetParent(Target->Parent());
    positionFinder_->SetLocalPose(Target->LocalPosition().WithX(Indent), Target->LocalRotation());
    positionFinder_->LookAt(Target->Position());
}

void ShopCameraMode::GameUpdate() {
    if (!positionFinder_) return;
    // The share is per update: at 0.01, a gap of 10 shrinks by 0.1, then by 0.099.
    Rig().SetPose(Lerp(Rig().Position(), positionFinder_->Position(), CameraSpeed),
                  Slerp(Rig().Rotation(), positionFinder_->Rotation(), CameraSpeed));
}

}  // namespace game
