#pragma once

#include <cstdint>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/core/fixed_nearby.h"
#include "engine/physics/core/geometry.h"

namespace engine {
class Collider;
}

namespace engine::physics {

struct Pair;
class Solid;

/// A collider as the simulation sees it: a geometry placed in the world, fixed or carried by a solid.
struct Volume {
    physics::Geometry Geometry;
    Collider* Owner = nullptr;
    Solid* Carrier = nullptr;
    btTransform Mount = btTransform::getIdentity();  ///< relative to the carrier's origin, or else to the world
    int Layer = 0;
    bool IsTrigger = false;
    btScalar Friction = 0;
    btScalar Bounce = 0;

    // Kept by the broad phase.
    std::uint64_t Serial = 0;  ///< order of arrival, which decides the order of everything else
    btTransform Pose = btTransform::getIdentity();
    btDbvtVolume Bounds;
    btDbvtNode* Leaf = nullptr;
    std::uint8_t Tree = 0;  ///< which of the broad phase's trees holds the leaf
    bool SeeksPairs = false;
    std::vector<Pair*> Pairs;
    FixedNearby Nearby;  ///< for pairing up a carried volume

    bool IsOn(std::uint32_t layers) const { return (layers >> Layer) & 1u; }
};

}  // namespace engine::physics
