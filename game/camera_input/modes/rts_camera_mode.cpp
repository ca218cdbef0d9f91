/*
 * Moves a look point over a bounded map and places the camera above it each frame. A drag has
 * first claim on the movement; without one, the remains of the last drag add up with the push from
 * keys and screen border. The sum is eased and clamped to the map before the view supplies
 * direction and distance. Dragging keeps its grabbed point, velocity and coasting time between
 * frames.
 */
#include "game/camera_input/modes/rts_camera_mode.h"

#include "engine/input/input.h"
#include "engine/reflect/description.h"
#include "engine/scene/screen.h"
#include "game/camera_input/camera/multi_camera.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/input/input_manager.h"

namespace game {

namespace {

constexpr float kMovePerSecond = 5;

/// -1, 0 or 1 on each axis, by the edges of the screen that the mouse is near.
Vec2 BorderPush(float border) {
    const Vec2 mouse = engine::Input::MousePosition();
    Vec2 push;
    for (int axis = 0; axis < 2; ++axis) {
        // With a border of 10 on a screen 1000 wide, x = 4 gives -1, x = 995 gives 1 and x = 500
        // leaves 0.
        if (mouse[axis] < border) push[axis] = -1;
        if (mouse[axis] > engine::Screen::Size()[axis] - border) push[axis] = 1;
    }
    return push;
}

/// Moves along one axis, ever slower inside the soft border and never past the edge.
float MoveWithin(float position, float move, float centre, float size, float softBorder) {
    // Distance left to the edge the move heads for. With centre 0, size 100 and position 45,
    // moving up leaves 5 and moving down leaves 95, so only the way outward is slowed. A soft
    // border of 10 halves the move at 5.
    const float room = size / 2 - (position - centre) * engine::Sign(move);
    const float eased = move * Math::NormalizeValueInRange(room, 0, softBorder);
    // Easing only shrinks the step, so a long one could still overshoot the edge without the
    // clamp.
    return engine::Clamp(position + eased, centre - size / 2, centre + size / 2);
}

}  // namespace

ENGINE_TYPE(RTSCameraMode);

void RTSCameraMode::OnActivate() {
    config_->SetCameraMode(DefaultConfiguration);
    view_.Start(*this);
    // Forgets the previous drag, or its grip and momentum would carry on after the mode is entered
    // again.
    grabbed_.reset();
    coastSecondsLeft_ = 0;
}

void RTSCameraMode::PostUpdate() {
    UpdateFOV();
    const Vec3 dragged = Drag();
    // Drag() must have run already, since it decides whether anything is grabbed.
    MoveWithinMap(grabbed_ ? dragged : Coast() + Steer());
    cameraTarget_.y = Tuning("GroundOffset") + (Option("FollowTargetY") && Target ? Target->Position().y : 0);

    const Vec3 direction = view_.Update(*this, *input_, *rig_);
    targetDistance_ = view_.Distance;
    PlaceCamera(direction);
}

Vec3 RTSCameraMode::Drag() {
    const auto pointer = Option("DraggingMove") ? input_->Find<Vec2>(InputType::Pan) : std::nullopt;
    const auto ground = pointer ? GroundUnder(*pointer) : std::nullopt;
    // The first frame of a drag stores the point under the pointer, so its move is zero. Later
    // frames keep that point, and losing the pointer or the ground clears it.
    if (!ground || !grabbed_) grabbed_ = ground;
    if (!ground) return {};

    // If x = 10 was grabbed and the pointer is now over 12, the move is -2, which brings 10 back
    // under the pointer.
    const Vec3 move = *grabbed_ - *ground;
    dragVelocity_ = move / Time::Delta();
    // Refilled in each dragging frame, so coasting begins with its full time on release.
    coastSecondsLeft_ = Tuning("DragMomentum");
    return move;
}

Vec3 RTSCameraMode::Coast() {
    if (coastSecondsLeft_ <= 0) return {};
    // The share grows as the time runs out, which makes the speed fall in a straight line: with
    // 0.1 s left and frames of 0.02 s it goes 1, 0.8, 0.6, 0.4, 0.2, 0.
    dragVelocity_ = Lerp(dragVelocity_, Vec3{}, Time::Delta() / coastSecondsLeft_);
    coastSecondsLeft_ -= Time::Delta();
    return dragVelocity_ * Time::Delta();
}

Vec3 RTSCameraMode::Steer() const {
    Vec2 push;
    if (Option("KeyMove")) push += input_->GetInput(InputType::Move, Vec2{}) * Tuning("MoveSpeed");
    if (Option("ScreenBorderMove")) push += BorderPush(Tuning("ScreenBorderOffset")) * Tuning("ScreenBorderSpeed");
    const Vec3 overGround = Math::VectorXZ(Rig().Right()) * push.x + Math::VectorXZ(Rig().Forward()) * push.y;
    return overGround * GetZoomFactor() * kMovePerSecond * Time::Delta();
}

std::optional<Vec3> RTSCameraMode::GroundUnder(Vec2 screenPoint) const {
    const engine::Ray ray = rig_->ScreenPointToRay(screenPoint);
    // The ground is taken as a level plane at the look point's height. A ray that misses it gives
    // no point, which ends the drag.
    const auto distance = engine::Plane::Through(cameraTarget_, Vec3::Up()).Cast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

void RTSCameraMode::MoveWithinMap(Vec3 move) {
    const Vec2 centre = config_->GetVector2("MapCenter");
    const Vec2 size = config_->GetVector2("MapSize");
    const float softBorder = Tuning("SoftBorder");
    if (!Option("DisableHorizontal"))
        cameraTarget_.x = MoveWithin(cameraTarget_.x, move.x, centre.x, size.x, softBorder);
    // The map's vectors are two-dimensional: their y is the world's z.
    if (!Option("DisableVertical")) cameraTarget_.z = MoveWithin(cameraTarget_.z, move.z, centre.y, size.y, softBorder);
}

}  // namespace game
