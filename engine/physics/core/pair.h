#pragma once

#include <cstdint>

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>

#include "engine/physics/core/volume.h"

namespace engine::physics {

/// Two volumes near enough to be worth testing, and what the last test found.
struct Pair {
    Volume* First = nullptr;  ///< always on a solid
    Volume* Second = nullptr;
    size_t Slot = 0;  ///< its place in the broad phase's list
    bool Touching = false;
    bool WasTouching = false;  ///< as last reported
    bool Stale = true;         ///< a volume has moved since the last overlap test
    bool IsTrigger = false;    ///< either volume is one, which it stays for as long as it is in the world
    std::uint64_t VisitedInStep = 0;
    std::uint64_t CollidedAheadInStep = 0;  ///< before the step gathered its islands

    btCollisionAlgorithm* Algorithm = nullptr;
    btPersistentManifold* Manifold = nullptr;  ///< owned by the algorithm

    Volume& OtherThan(const Volume& volume) const { return First == &volume ? *Second : *First; }
};

}  // namespace engine::physics
