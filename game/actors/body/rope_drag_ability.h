// The jerk with which the rope pulls things toward whoever holds it.
#pragma once

#include "game/actors/body/draggable.h"
#include "game/prelude.h"

namespace game::RopeDragAbility {

/// The speed of the pull from that many metres: greatest at 50, and negative beyond 99.
float ForceScale(float distance);
float TargetDistance(const engine::RayHit& raycastHit, const engine::Body& source);
Vec3 TargetDirection(const engine::RayHit& raycastHit, const engine::Body& source);
/// From the object that was hit to the point of the hit.
Vec3 MovingTargetOffset(const engine::RayHit& raycastHit);

/// Stops the body, then throws it up and toward `source`, taking hold at `offset` from its position.
void Push(engine::Body& body, float directionMultiplier, float upMultiplier, Vec3 offset,
          const engine::RayHit& raycastHit, const engine::Body& source);

}  // namespace game::RopeDragAbility
