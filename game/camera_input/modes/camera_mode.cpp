/*
 * Supplies what the camera modes share: the look-at point, the distance to it, the steps that move
 * them, and access to the rig, the inputs and the configuration. Init has to run first, because
 * the other methods use rig_, input_ and config_, mostly without a check. A mode changes
 * cameraTarget_ and targetDistance_ and then calls PlaceCamera, which turns the two and a
 * direction into the rig's pose.
 */
#include "game/camera_input/modes/camera_mode.h"

#include "engine/input/input.h"
#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/collision/camera_collision.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/input/input_manager.h"

namespace game {

namespace {

constexpr float kCrouchedHeadHeight = 1.2f;

}  // namespace

void CameraMode::Describe(Description<CameraMode>& type) {
    type.Field("Target", &CameraMode::Target)
        .Field("EnableLiveGUI", &CameraMode::EnableLiveGUI)
        .Field("DefaultConfiguration", &CameraMode::DefaultConfiguration);
}

void CameraMode::Init() {
    const auto manager = CameraManager::Instance();
    rig_ = manager->RigCamera;
    input_ = InputManager::Instance();
    collision_ = CameraCollision::Instance();
    config_ = Host().Find<camera::Config>();
    if (config_) config_->EnsureLoaded();

    // A target set beforehand wins over the manager's. The distance is measured from where the rig
    // stands now, so a mode starts from the view it takes over. With no target at all, the former
    // look-at point and distance stay in force.
    if (!Target) Target = manager->CameraTarget;
    if (Target) {
        cameraTarget_ = Target->Position();
        targetDistance_ = Distance(Rig().Position(), cameraTarget_);
    }
    Rig().LookAt(cameraTarget_);
}

void CameraMode::GameUpdate() {
    if (engine::Input::WasPressed(engine::Key::O)) EnableOrthoCamera(!IsOrthoCamera());
    if (!config_) return;
    config_->EnableLiveGUI(EnableLiveGUI);
    config_->Blend();
    // A configuration that has "Orthographic" as a bool overrides the O key within the same frame.
    if (config_->IsBool("Orthographic")) EnableOrthoCamera(Option("Orthographic"));
}

void CameraMode::SetCameraConfigMode(std::string_view name) {
    config_->SetCameraMode(name);
}

void CameraMode::EnableCollision(bool enable) {
    if (collision_) collision_->Enable(enable);
}

void CameraMode::EnableOrthoCamera(bool enable) {
    // GameUpdate may call this every frame, and without the early return each call would overwrite
    // the zoomed size.
    if (enable == IsOrthoCamera()) return;
    rig_->SetOrthographic(enable);
    if (enable) {
        // The two branches are inverse: a camera 10 away gets size 5, and if that is zoomed to 3,
        // switching back puts the camera 6 away.
        rig_->SetOrthographicSize(Distance(Rig().Position(), cameraTarget_) / 2);
    } else {
        Rig().SetPosition(cameraTarget_ - Rig().Forward() * 2 * rig_->OrthographicSize());
    }
}

bool CameraMode::IsOrthoCamera() const {
    return rig_->Orthographic();
}

Vec3 CameraMode::GetTargetHeadPos() const {
    const float height = input_->GetInput(InputType::Crouch, false) ? kCrouchedHeadHeight : collision_->GetHeadOffset();
    return (Target ? Target->Position() : cameraTarget_) + Vec3::Up() * height;
}

float CameraMode::GetZoomFactor() const {
    const float reach = IsOrthoCamera() ? rig_->OrthographicSize() : Distance(Rig().Position(), cameraTarget_);
    // The curve is continuous at 1, where the divisor is 1, and a reach of 10 gives about 3.
    // Smaller reaches are returned as they are, since the divisor would fall to zero at 1/e.
    return reach > 1 ? reach / (std::log(reach) + 1) : reach;
}

Object& CameraMode::Rig() const {
    return rig_->Host();
}

float CameraMode::Tuning(std::string_view key) const {
    return config_->GetFloat(key);
}

bool CameraMode::Option(std::string_view key) const {
    return config_->GetBool(key);
}

Vec3 CameraMode::TargetOffset() const {
    return config_->IsVector3("TargetOffset") ? config_->GetVector3("TargetOffset") : Vec3{};
}

Vec3 CameraMode::GetOffsetPos() const {
    const Vec3 offset = TargetOffset();
    return Math::VectorXZ(Rig().Right()) * offset.x + Vec3::Up() * offset.y +
           Math::VectorXZ(Rig().Forward()) * offset.z;
}

Spherical CameraMode::TurnedBy(Vec2 input) const {
    const Spherical now = Math::ToSpherical(Rig().Forward());
    return {now.Yaw + input.x * Tuning("RotationSpeedX"), now.Pitch + input.y * Tuning("RotationSpeedY")};
}

Spherical CameraMode::PitchLimited(Spherical angles) const {
    // TunedPitch flips the sign, so the configured maximum is the lower bound: limits of -30 and
    // 80 degrees clamp the pitch to -80..30.
    return {angles.Yaw, engine::Clamp(angles.Pitch, TunedPitch("RotationYMax"), TunedPitch("RotationYMin"))};
}

void CameraMode::UpdateFOV() {
    rig_->SetFieldOfView(Tuning("FOV"));
}

void CameraMode::ApproachDistance(float allowed) {
    // The share is a fraction of the remaining gap per call, not per second: going from 5 to 3
    // with 0.5 gives 4, then 3.5.
    const float share = targetDistance_ > allowed ? collision_->GetClipSpeed() : collision_->GetReturnSpeed();
    targetDistance_ = engine::LerpUnclamped(targetDistance_, allowed, share);
}

void CameraMode::PlaceCamera(Vec3 direction) {
    // The direction must be set first, because the position is worked out from the rig's new
    // forward.
    Rig().SetForward(direction);
    Rig().SetPosition(cameraTarget_ - Rig().Forward() * targetDistance_);
}

}  // namespace game
