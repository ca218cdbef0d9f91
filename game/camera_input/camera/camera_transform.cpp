/*
 * Smooths a change of camera mode by damping its own pose and field of view towards the rig's,
 * then writing them into the rig. The mode has to place the rig anew before each Interpolate;
 * otherwise the goal would be the pose written last time.
 */
#include "game/camera_input/camera/camera_transform.h"

#include "game/camera_input/camera/multi_camera.h"
#include "game/core/maths/math.h"

namespace game {

using engine::kInfinity;

namespace {

constexpr float kFieldOfViewSmoothTime = 0.05f;
constexpr float kSettledDistanceSquared = 0.001f;
constexpr float kSettledFieldOfView = 0.001f;
constexpr float kSameRotationDot = 0.999999f;

}  // namespace

CameraTransform::CameraTransform(const MultiCamera& rig)
    : position_(rig.Host().Position()), rotation_(rig.Host().Rotation()), fieldOfView_(rig.FieldOfView()) {}

bool CameraTransform::Interpolate(MultiCamera& rig, float speed, float timeMax) {
    const float deltaTime = Time::Delta();
    // With a speed of 0.5 and a timeMax of 1, this is 0.5 s at first and 0 once a second has
    // passed.
    const float smoothTime = speedRatio_ * speed;
    position_ = Math::SmoothDamp(position_, rig.Host().Position(), positionVelocity_, smoothTime, kInfinity, deltaTime);
    ChaseRotation(rig.Host().Rotation(), smoothTime);
    fieldOfView_ = Math::SmoothDamp(fieldOfView_, rig.FieldOfView(), fieldOfViewVelocity_, kFieldOfViewSmoothTime,
                                    kInfinity, deltaTime);
    // Has to be asked before the rig is overwritten below, after which both poses would be equal.
    const bool moving = !HasReached(rig);

    elapsed_ += deltaTime;
    speedRatio_ = 1 - Math::NormalizeValueInRange(elapsed_, 0, timeMax);
    rig.Host().SetPose(position_, rotation_);
    rig.SetFieldOfView(fieldOfView_);
    return moving;
}

void CameraTransform::ChaseRotation(Quat wanted, float smoothTime) {
    const Vec3 current = rotation_.EulerAngles();
    Vec3 goal = wanted.EulerAngles();
    // Moves each goal angle to the nearest turn: from 350 to 10 degrees the goal becomes 370, so
    // the camera turns 20 degrees and not 340 back.
    for (int axis = 0; axis < 3; ++axis) goal[axis] = current[axis] + engine::DeltaAngle(current[axis], goal[axis]);

    const Vec3 angles = Math::SmoothDamp(current, goal, angleVelocity_, smoothTime, kInfinity, Time::Delta());
    // If damping yields an angle that is not finite, the former rotation is kept.
    rotation_ = Math::CorrectRotationUp(IsFinite(angles) ? Quat::Euler(angles) : rotation_);
}

bool CameraTransform::HasReached(const MultiCamera& rig) const {
    return DistanceSquared(position_, rig.Host().Position()) < kSettledDistanceSquared &&
           std::abs(Dot(rotation_, rig.Host().Rotation())) > kSameRotationDot &&
           std::abs(fieldOfView_ - rig.FieldOfView()) < kSettledFieldOfView;
}

}  // namespace game
