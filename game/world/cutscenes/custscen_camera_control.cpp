/*
 * Holds the camera at a fixed object for one step of a cut-scene, using a camera mode borrowed
 * from the pool. StartScene takes the camera, OnLateFrame keeps it in place, and EndScene returns
 * the mode. The default mode comes back only when the next step does not take the camera itself,
 * so consecutive camera steps pass it on directly.
 */
#include "game/world/cutscenes/custscen_camera_control.h"

#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/world/cutscenes/cutscene_manager.h"

namespace game {

ENGINE_TYPE(CustscenCameraControl);

void CustscenCameraControl::Describe(Description<CustscenCameraControl>& type) {
    type.Extends<Cutscene>()
        .Field("CameraMode", &CustscenCameraControl::CameraMode)
        .Field("CameraPosition", &CustscenCameraControl::CameraPosition);
}

bool CustscenCameraControl::NextFrameHoldsCamera() const {
    const int next = mainManager->CurrentIndex() + 1;
    // With three steps and the current index at 2, next is 3 and there is no step to look at.
    if (next >= engine::Count(mainManager->Scenes)) return false;
    return std::ranges::any_of(engine::At(mainManager->Scenes, next).Scenes, [](const Ref<Cutscene>& action) {
        // Entries may be empty, hence the check before the cast.
        return action && action.As<CustscenCameraControl>();
    });
}

void CustscenCameraControl::StartScene() {
    Cutscene::StartScene();
    Target = &PlayerInteractionsManager::Instance()->Player()->Host();
    cameraMode = PoolManager::Instance()->GetFromPool(CameraMode);
    const auto manager = CameraManager::Instance();
    manager->SetMode(cameraMode, false);
    manager->SetCameraTarget(Target);
    cameraTransform = manager->RigCamera->Host();
    // Placed at once, so the camera need not wait for the first late frame.
    cameraTransform->SetPosition(CameraPosition->Position());
    // Decided now, while the manager's index still points at this step.
    isChangeMode = !NextFrameHoldsCamera();
}

void CustscenCameraControl::OnLateFrame() {
    // Repeated every late frame, so the camera follows CameraPosition if that moves.
    if (IsPlaying && cameraTransform) cameraTransform->SetPosition(CameraPosition->Position());
}

void CustscenCameraControl::EndScene(bool isCheck) {
    // Read before the base call, which may change it. An ending without a running scene stops
    // below, so it neither returns a mode nor resets the camera.
    const bool wasPlaying = IsPlaying;
    Cutscene::EndScene(isCheck);
    if (!wasPlaying) return;
    if (cameraMode) PoolManager::Instance()->ReturnToPool(cameraMode);
    cameraMode = nullptr;
    // If the next step holds the camera, its StartScene sets the mode, and resetting here would
    // put the default in between. A manager that is not Inited gets the default mode in either
    // case.
    if (isChangeMode || !mainManager->Inited()) {
        const auto manager = CameraManager::Instance();
        manager->SetMode(manager->ActivateModeOnStart, false);
    }
}

}  // namespace game
