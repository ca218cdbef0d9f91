/*
 * Splits the view in depth among several cameras and keeps them in step. A config sets how many
 * are in use, UseCameras switches them and the quad on or off, and SetCameraFarClipPlan lays their
 * slices end to end. The far distance, clear mode and background belong to the last camera in use,
 * so they change owner with the count. FitScreen resizes the quad after a change of far plane or
 * field of view.
 */
#include "game/camera_input/camera/multi_camera.h"

#include "engine/base/checked.h"
#include "engine/reflect/description.h"
#include "engine/render/texture.h"
#include "engine/scene/screen.h"

namespace game {

using engine::ClearMode;

namespace {

constexpr float kDefaultNearClip = 0.3f;
constexpr float kSliceOverlap = 3;
constexpr int kPictureShrink = 4;
/// How far the quad stands before the far plane, and how far it rises for each unit of that distance.
constexpr float kScreenGap = 0.5f;
constexpr float kScreenRise = -0.0032f;

}  // namespace

ENGINE_TYPE(MultiCamerasConfig);
ENGINE_TYPE(MultiCamera);

void MultiCamerasConfig::Describe(Description<MultiCamerasConfig>& type) {
    type.Field("CamerasNumber", &MultiCamerasConfig::CamerasNumber)
        .Field("camerasFarClipPlans", &MultiCamerasConfig::camerasFarClipPlans);
}

float MultiCamerasConfig::GetFarClipPlan(int cameraNumber) const {
    if (engine::IsValidIndex(camerasFarClipPlans, cameraNumber - 1)) return camerasFarClipPlans[cameraNumber - 1];
    Log::Error("Something wrong in MultiCamerasConfig");
    return 0;
}

void MultiCamera::Describe(Description<MultiCamera>& type) {
    type.Field("Cameras", &MultiCamera::Cameras).Field("screen", &MultiCamera::screen);
}

void MultiCamera::OnCreate() {
    SetUpTargetTextures();
    SetDefaultCamera();
}

engine::Camera& MultiCamera::MainCamera() const {
    return *engine::At(Cameras, 0);
}

engine::Camera& MultiCamera::LastCamera() const {
    return *engine::At(Cameras, activeCamerasNumber_ - 1);
}

bool MultiCamera::CheckCameras() const {
    return !Cameras.empty() && !engine::Contains(Cameras, nullptr);
}

void MultiCamera::SetUpTargetTextures() {
    int width = engine::Screen::Width();
    int height = engine::Screen::Height();
    // The main camera is left out. From a 1920 by 1080 screen the second camera gets 480 by 270,
    // the third 120 by 67; the floor of 1 keeps a size from reaching 0.
    for (size_t i = 1; i < Cameras.size(); ++i) {
        width = std::max(width / kPictureShrink, 1);
        height = std::max(height / kPictureShrink, 1);
        if (Cameras[i]->Target) Cameras[i]->Target->Resize(width, height);
    }
}

void MultiCamera::SetDefaultCamera() {
    UseCameras(1);
    SetClearFlags(ClearMode::Sky);
}

void MultiCamera::SetMultiCamerasConfig(Ref<MultiCamerasConfig> config) {
    if (!config) {
        Log::Error("Trying set null as config");
        return;
    }
    // These three are read from the last camera in use, so they must be saved before UseCameras
    // changes which one that is, and are then given to the new last one.
    const float farClip = FarClipPlane();
    const ClearMode clear = ClearFlags();
    const Color background = BackgroundColor();

    // Must be set before the far plane is shared out, which reads the shares from here when more
    // than one camera is in use.
    lastConfig_ = config;
    UseCameras(engine::Clamp(config->CamerasNumber, 1, engine::Count(Cameras)));
    SetClearFlags(clear);
    SetBackgroundColor(background);
    SetCameraFarClipPlan(farClip);
}

// Callers set the clear mode afterwards: the new last camera may still have DepthOnly from a time
// when more were in use.
void MultiCamera::UseCameras(int count) {
    activeCamerasNumber_ = count;
    for (int i = 0; i < engine::Count(Cameras); ++i) {
        Cameras[i]->SetEnabled(i < count);
        if (i < count - 1) Cameras[i]->Clear = ClearMode::DepthOnly;
    }
    if (screen) screen->SetActive(count > 1);
}

void MultiCamera::SetCameraFarClipPlan(float distance) {
    float reached = 0;
    for (int i = 0; i < activeCamerasNumber_; ++i) {
        engine::Camera& camera = *engine::At(Cameras, i);
        camera.NearClip = i == 0 ? kDefaultNearClip : reached - kSliceOverlap;
        // Shares add up from camera to camera. With shares 0.2 and 0.8 and a distance of 1000, the
        // first camera draws from 0.3 to 200 and the second from 197 to 1000. Only shares that sum
        // to 1 make FarClipPlane give back the distance set here. A single camera takes it all and
        // needs no config.
        reached += activeCamerasNumber_ == 1 ? distance : lastConfig_->GetFarClipPlan(i + 1) * distance;
        camera.FarClip = reached;
    }
    FitScreen();
}

void MultiCamera::SetFieldOfView(float degrees) {
    for (int i = 0; i < activeCamerasNumber_; ++i) engine::At(Cameras, i)->FieldOfView = degrees;
    FitScreen();
}

void MultiCamera::FitScreen() {
    if (!screen || !screen->IsSwitchedOn()) return;
    const engine::Camera& main = MainCamera();
    const float depth = main.FarClip - kScreenGap;
    // The height of the view at that depth. With 60 degrees and a far plane at 200, the depth is
    // 199.5 and the quad about 230 high, so it fills the main camera's picture.
    const float height = 2 * depth * engine::Tan(engine::ToRadians(main.FieldOfView) / 2);
    screen->SetLocalPosition({0, main.FarClip * kScreenRise, depth});
    screen->SetLocalScale({height * main.Aspect(), height, 1});
}

}  // namespace game
