/*
 * Drives the camera through the frame. On creation it files the sibling modes and activates the
 * starting one. Each frame the input is read and the active mode updated; late in the frame the
 * mode finishes its work on the camera, a running transition replaces the rig's pose by a smoothed
 * one, and the effects follow. SetMode is the one place where the active mode changes and where a
 * transition begins.
 */
#include "game/camera_input/camera/camera_manager.h"

#include "engine/reflect/description.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/input/input_manager.h"
#include "game/services/quality/quality_manager.h"

namespace game {

namespace {

/// The size of the box that stands for a point in the frustum test.
constexpr Vec3 kPointBounds = Vec3::One() * 0.1f;

}  // namespace

ENGINE_TYPE(CameraManager);

void CameraManager::Describe(Description<CameraManager>& type) {
    type.Field("RigCamera", &CameraManager::RigCamera)
        .Field("NormalTransitionSpeed", &CameraManager::NormalTransitionSpeed)
        .Field("NormalTransitionTimeMax", &CameraManager::NormalTransitionTimeMax)
        .Field("FastTransitionSpeed", &CameraManager::FastTransitionSpeed)
        .Field("FastTransitionTimeMax", &CameraManager::FastTransitionTimeMax)
        .Field("ActivateModeOnStart", &CameraManager::ActivateModeOnStart)
        .Field("CameraTarget", &CameraManager::CameraTarget)
        .Field("TwoCamerasConfig", &CameraManager::TwoCamerasConfig)
        .Field("OneCameraConfig", &CameraManager::OneCameraConfig);
}

void CameraManager::OnCreate() {
    // SetMode hands this target to the mode, so it must exist before ResetCameraMode runs below.
    if (!CameraTarget) {
        Log::Warning("Empty CameraTarget! Creating dummy one...");
        CameraTarget = Object::Create("DummyTarget");
    }
    Register();
    if (!RigCamera) RigCamera = Host().Find<MultiCamera>();
    // The quality settings reach whichever manager the game finds, as they did when they called it.
    QualityManager::FarClipApplied().Add(this, [this](float metres) {
        if (Instance() == this && RigCamera) RigCamera->SetCameraFarClipPlan(metres);
    });
    QualityManager::TwoCamerasApplied().Add(this, [this](bool on) {
        if (Instance() == this) SetMultiCamerasConfig(on);
    });
    // Registering switches a mode's object off, so it has to come before the starting mode is
    // activated; the other way round, that mode would be switched off again.
    RegisterSiblings();
    ResetCameraMode();
}

void CameraManager::RegisterSiblings() {
    for (const Ref<Object>& sibling : Host().Parent()->Children()) {
        if (const auto mode = sibling->Find<CameraMode>()) RegisterMode(*mode);
    }
}

void CameraManager::RegisterMode(CameraMode& mode) {
    // emplace leaves the map as it was when the kind is taken, so the first mode stays filed and
    // the second keeps its active state when this throws.
    if (!cameraModes_.emplace(mode.Kind(), mode).second) {
        throw engine::Error("a camera mode of type '{}' is registered already", engine::EnumName(mode.Kind()));
    }
    mode.Host().SetActive(false);
}

Ref<CameraMode> CameraManager::GetCameraModeByType(Modes::Type type) const {
    const auto found = cameraModes_.find(type);
    if (found == cameraModes_.end()) {
        throw engine::Error("Camera Manager not contains moode for '{}' mode type.", engine::EnumName(type));
    }
    return found->second;
}

Ref<CameraMode> CameraManager::SetMode(Modes::Type type, bool fastTranslation) {
    return SetMode(GetCameraModeByType(type), fastTranslation);
}

Ref<CameraMode> CameraManager::SetMode(Ref<CameraMode> mode, bool fastTranslation) {
    // Choosing the active mode again changes nothing: it is not reset, and the speed pair stays as
    // it was.
    if (mode == currMode_) return mode;
    FastTranslation = fastTranslation;
    if (currMode_) {
        currMode_->OnDeactivate();
        currMode_->Host().SetActive(false);
        // Takes the rig's pose before the new mode can move it. A transition still running is
        // replaced by one that starts at rest from where the rig is now. The first mode has
        // nothing to blend from and gets none.
        transition_.emplace(*RigCamera);
    }

    currMode_ = mode;
    // A transition begun by leaving the old mode is kept, but stands still until there is a mode
    // again.
    if (!mode) return {};
    // The target comes first, so that Init, OnActivate and Reset can already rely on it.
    mode->SetCameraTarget(CameraTarget);
    mode->Init();
    mode->Host().SetActive(true);
    mode->OnActivate();
    mode->Reset();
    return mode;
}

void CameraManager::SetDefaultConfiguration(Modes::Type type, std::string configuration) {
    GetCameraModeByType(type)->DefaultConfiguration = std::move(configuration);
}

void CameraManager::SetCameraTarget(Ref<Object> target) {
    CameraTarget = target;
    if (currMode_) currMode_->SetCameraTarget(target);
}

void CameraManager::SetCameraStatus(bool on) {
    RigCamera->Host().SetActive(on);
}

bool CameraManager::IsInCameraFrustrum(Vec3 point) const {
    // Tests a box of 0.1 around the point: its centre may lie behind a plane by as much as the
    // half box reaches along the normal. That is 0.05 for the normal (1, 0, 0) and 0.07 for (0.6,
    // 0.8, 0). The planes are the main camera's, so with several cameras in use a point beyond its
    // slice counts as outside.
    return std::ranges::all_of(RigCamera->CalculateFrustumPlanes(), [&](const engine::Plane& plane) {
        return plane.SignedDistance(point) >= -Dot(Abs(plane.Normal), kPointBounds / 2);
    });
}

void CameraManager::SetMultiCamerasConfig(Ref<MultiCamerasConfig> config) {
    RigCamera->SetMultiCamerasConfig(config);
}

void CameraManager::SetMultiCamerasConfig(bool enableTwoCameras) {
    SetMultiCamerasConfig(enableTwoCameras ? TwoCamerasConfig : OneCameraConfig);
}

// The input is read in this component's frame. While it is off, as under a cut-scene's camera, the slots would keep
// what was held when it stopped, and the player would run on a key long since let go.
void CameraManager::OnDisable() {
    if (const Ref<InputManager> input = InputManager::Current()) input->ResetInputArray();
}

void CameraManager::OnStep() {
    if (currMode_) currMode_->FixedStepUpdate();
}

void CameraManager::OnFrame() {
    if (!currMode_) return;
    // Read before the mode updates, so that the mode works with this frame's input.
    InputManager::Instance()->GameUpdate();
    currMode_->GameUpdate();
}

void CameraManager::OnLateFrame() {
    // While paused the mode does not place the camera, so anything added on top would pile up frame after frame.
    if (!currMode_ || Time::Delta() <= 0) return;
    currMode_->PostUpdate();

    if (transition_ && !transition_->Interpolate(*RigCamera, TransitionSpeed(), TransitionTimeMax())) {
        // Cleared before the event goes out, so that a callback which calls SetMode keeps the
        // transition it starts.
        transition_.reset();
        transitionFinished_.Raise();
    }
    // Comes after the transition, which overwrites the rig's pose and would wipe out effects added
    // earlier.
    if (const auto effects = EffectManager::Instance()) effects->PostUpdate();
}

}  // namespace game
