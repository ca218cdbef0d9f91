/*
 * Applies pan, move, zoom and rotation to the look-at point, the distance and the angles, and only
 * then places the camera, so that one frame shows them all. Reset is read last and starts an ease
 * that later frames carry out.
 */
#include "game/camera_input/modes/orbit_camera_mode.h"

#include "engine/input/input.h"
#include "engine/reflect/description.h"
#include "game/camera_input/camera/multi_camera.h"
#include "game/camera_input/collision/view_collision.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/input/input_manager.h"

namespace game {

namespace {

constexpr float kPanPerPixel = 0.01f;
constexpr float kMovePerSecond = 5;
constexpr float kLookScale = 0.01f;
constexpr float kClosestDistance = 0.1f;
/// Straight up or down the view would have no yaw left to turn.
constexpr float kSteepestPitch = engine::ToRadians(89.9f);
constexpr std::string_view kDragLimits[] = {"DragLimitX", "DragLimitY", "DragLimitZ"};

}  // namespace

ENGINE_TYPE(OrbitCameraMode);

void OrbitCameraMode::Init() {
    CameraMode::Init();
    lastPanPosition_.reset();
    easeSecondsLeft_ = 0;
}

void OrbitCameraMode::PostUpdate() {
    UpdateFOV();
    UpdatePan();
    if (const auto move = input_->Find<Vec2>(InputType::Move)) Pan(*move * kMovePerSecond * Time::Delta());
    if (!Option("DisableZoom")) Zoom(input_->GetInput(InputType::Zoom, 0.0f));

    const Vec2 look = Option("DisableRotation") ? Vec2{} : input_->GetInput(InputType::Rotate, Vec2{});
    Spherical angles = PitchLimited(TurnedBy(look * kLookScale));
    // This holds even where the configured limits allow a steeper pitch.
    angles.Pitch = engine::Clamp(angles.Pitch, -kSteepestPitch, kSteepestPitch);
    PlaceCamera(Math::ToCartesian(angles));

    if (input_->GetInput(InputType::Reset, false)) {
        newTarget_ = PointSeenAlong(rig_->ScreenPointToRay(engine::Input::MousePosition()));
        // At least one frame's time is kept, so that a configured time of zero still moves the
        // point instead of cancelling the ease.
        easeSecondsLeft_ = std::max(Tuning("TargetInterpolation"), Time::Delta());
    }
}

void OrbitCameraMode::UpdatePan() {
    const auto pointer = input_->Find<Vec2>(InputType::Pan);
    // The difference is last minus present, so the scene goes along with the pointer. The first
    // frame of a drag has no last position and pans nothing.
    if (pointer && lastPanPosition_) Pan((*lastPanPosition_ - *pointer) * kPanPerPixel);
    if (!pointer) EaseToNewTarget();
    // Storing the empty value on release keeps the next drag from jumping by the gap between the
    // two.
    lastPanPosition_ = pointer;
}

void OrbitCameraMode::Pan(Vec2 amount) {
    if (Option("DisablePan")) return;
    cameraTarget_ += Rig().DirectionToWorld(Vec3::FromXY(amount)) * Tuning("PanSpeed") * GetZoomFactor();
    if (!Option("DragLimits")) return;
    for (int axis = 0; axis < 3; ++axis) {
        // Each limit is a pair of low and high, applied to the world axis.
        const auto [low, high] = config_->GetVector2(kDragLimits[axis]);
        cameraTarget_[axis] = engine::Clamp(cameraTarget_[axis], low, high);
    }
}

void OrbitCameraMode::EaseToNewTarget() {
    if (easeSecondsLeft_ <= 0) return;
    // Dividing by the time left gives even steps: with 1 second left and frames of 0.25, the
    // shares are 1/4, 1/3, 1/2 and 1.
    cameraTarget_ = Lerp(cameraTarget_, newTarget_, Time::Delta() / easeSecondsLeft_);
    easeSecondsLeft_ -= Time::Delta();
}

void OrbitCameraMode::Zoom(float amount) {
    const float closer = amount * Tuning("ZoomSpeed") * GetZoomFactor();
    // Distance does not change the size of things in an orthographic view, so there the view size
    // is zoomed instead.
    if (IsOrthoCamera()) {
        rig_->SetOrthographicSize(std::max(rig_->OrthographicSize() - closer, kClosestDistance));
    } else {
        targetDistance_ = std::max(targetDistance_ - closer, kClosestDistance);
    }
}

}  // namespace game
