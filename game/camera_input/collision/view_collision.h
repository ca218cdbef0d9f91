// The casts that find how much room the camera has. They read their settings from the collision's configuration.
#pragma once

#include <string_view>

#include "engine/math/geometry.h"
#include "game/prelude.h"

namespace engine {
class Collider;
}

namespace game {

namespace camera {
class Config;
}

/// What a collider is to the camera. Only Collision is an obstacle; IgnoreTransparent fades while it is in the way.
enum class CollisionClass { Collision, Trigger, Ignore, IgnoreTransparent };

CollisionClass GetCollisionClass(const engine::Collider& collider, const camera::Config& config);

/// The share of the way from the head to the look-at point that is free, in 0..1.
float TargetCollision(const camera::Config& config, Vec3 head, Vec3 target);

/// Three ways to find how far behind `target` a camera that looks along `direction` may stand: with one ray, with a
/// swept sphere, and with a cone of rays. They fade the see-through objects that they meet.
float SimpleCollision(const camera::Config& config, Vec3 target, Vec3 direction, float distance);
float SphericalCollision(const camera::Config& config, Vec3 target, Vec3 direction, float distance);
float VolumetricCollision(const camera::Config& config, Vec3 target, Vec3 direction, float distance);

/// What a ray hits first, or a point far along it.
Vec3 PointSeenAlong(const engine::Ray& ray);

}  // namespace game
