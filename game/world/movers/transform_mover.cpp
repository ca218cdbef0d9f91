/*
 * Moves the target along its own axes and then turns it, each by the time passed, so the move uses
 * the heading from before the turn.
 */
#include "game/world/movers/transform_mover.h"

#include "engine/reflect/description.h"

namespace game {
namespace {

// A Rotation no longer than this counts as none, which also keeps Move from dividing by zero.
constexpr float kShortest = 0.00001f;

}  // namespace

ENGINE_TYPE(TransformMover);

void TransformMover::Describe(Description<TransformMover>& type) {
    type.Field("Target", &TransformMover::Target)
        .Field("Speed", &TransformMover::Speed)
        .Field("Rotation", &TransformMover::Rotation)
        .Field("MoveInFixedUpdate", &TransformMover::MoveInFixedUpdate);
}

void TransformMover::Move() {
    if (!Target) return;
    const float deltaTime = Time::Delta();
    Object& target = *Target;
    target.SetPosition(target.Position() + target.Rotation() * (Speed * deltaTime));
    const float degreesPerSecond = Rotation.Length();
    const Vec3 axis = degreesPerSecond > kShortest ? Rotation / degreesPerSecond : Vec3{};
    if (axis == Vec3{}) return;
    // Multiplying on the right turns about the target's own axis. A Rotation of (0, 90, 0) over
    // 0.02 seconds gives 1.8 degrees about Y.
    target.SetRotation(target.Rotation() * Quat::AngleAxis(degreesPerSecond * deltaTime, axis));
}

}  // namespace game
