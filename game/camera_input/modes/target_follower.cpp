/*
 * Moves a point after a goal in physics steps, and blends its last two positions for frames drawn
 * in between. The dead zone shortens the way to the goal before the spring is applied.
 */
#include "game/camera_input/modes/target_follower.h"

#include "game/core/maths/math.h"
#include "game/core/maths/ring_primitive.h"

namespace game {

namespace {

constexpr float kRingThickness = 0.1f;
constexpr float kRingHeight = 2;
constexpr int kRingSegments = 50;

float RadiusToward(Vec3 localDirection, Vec2 deadZone) {
    // The angle is 0 straight ahead. A zone of (2, 1) gives 1 ahead, 2 sideways and about 1.58 at
    // 45 degrees.
    const float angle = engine::Atan2(localDirection.x, localDirection.z);
    return std::hypot(deadZone.x * std::sin(angle), deadZone.y * std::cos(angle));
}

}  // namespace

void TargetFollower::Follow(Vec3 goal, const Settings& settings, const Object& camera) {
    // Stored before the early return, so a point at rest has two equal positions and does not
    // repeat its last step.
    previous_ = position_;
    if (settings.HasDeadZone()) {
        const Vec3 offset = goal - position_;
        const float radius = RadiusToward(camera.DirectionToLocal(offset), settings.DeadZone);
        if (offset.Length() <= radius) return;
        // Aims only for the zone's rim: a goal 5 away with radius 2 becomes one 3 away.
        goal -= offset.Normalized() * radius;
    }
    position_ = settings.IsRigid()
                    ? goal
                    : Math::SmoothDamp(position_, goal, velocity_, settings.Spring, engine::kInfinity, Time::Delta());
}

void TargetFollower::ShowRing(const Settings& settings, const Object& camera) {
    const auto [width, depth] = settings.DeadZone;
    if (!debugRing_) debugRing_ = RingPrimitive::Create(width, depth, kRingThickness, kRingSegments, Color::Red());
    // Rebuilt on each call, so edited settings show at once.
    RingPrimitive::Generate(*debugRing_, width, depth, kRingThickness, kRingSegments);
    debugRing_->SetPosition(position_ + Vec3::Up() * kRingHeight);
    debugRing_->SetForward(camera.Forward().Flat());
}

Vec3 TargetFollower::Position() const {
    return Time::InStep() ? position_ : Lerp(previous_, position_, Time::StepFraction());
}

}  // namespace game
