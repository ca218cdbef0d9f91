#pragma once

#include "engine/physics/physics.h"

namespace game {

/// Orders ray hits from near to far.
struct RayHitComparer {
    bool operator()(const engine::RayHit& a, const engine::RayHit& b) const { return a.Distance < b.Distance; }
};

}  // namespace game
