/*
 * Turns a rope's hit into a single change of velocity. Push takes the distance and direction from
 * the source to the hit point, scales the pull by that distance and adds a lift; no state is kept
 * between calls.
 */
#include "game/actors/body/rope_drag_ability.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace game::RopeDragAbility {
namespace {

constexpr float kLiftSpeed = 5;
constexpr float kFalloff = 0.01f;

}  // namespace

float ForceScale(float distance) {
    // At 10 m this gives 10 - 1 - 1 = 8, at 50 m 24. It is also negative below about 1 m.
    return distance - kFalloff * distance * distance - 1;
}

float TargetDistance(const engine::RayHit& raycastHit, const engine::Body& source) {
    return Distance(source.Host().Position(), raycastHit.Point);
}

Vec3 TargetDirection(const engine::RayHit& raycastHit, const engine::Body& source) {
    return (raycastHit.Point - source.Host().Position()).Normalized();
}

Vec3 MovingTargetOffset(const engine::RayHit& raycastHit) {
    return raycastHit.Point - raycastHit.Collider->Host().Position();
}

void Push(engine::Body& body, float directionMultiplier, float upMultiplier, Vec3 offset,
          const engine::RayHit& raycastHit, const engine::Body& source) {
    const Vec3 lift = Vec3::Up() * (kLiftSpeed * upMultiplier);
    const Vec3 pull =
        TargetDirection(raycastHit, source) * (-ForceScale(TargetDistance(raycastHit, source)) * directionMultiplier);
    // Clears earlier motion, so the jerk is the same however the body was moving.
    body.SetVelocity({});
    body.AddForceAt(lift + pull, body.Host().Position() + offset, engine::Push::VelocityChange);
}

}  // namespace game::RopeDragAbility
