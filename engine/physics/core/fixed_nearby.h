#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace engine::physics {

struct Volume;

/// The fixed volumes that one search found around a moving place, kept so that the searches after it, while the
/// place stays inside the room searched and no fixed volume comes, goes or moves, need not walk the fixed trees.
struct FixedNearby {
    btDbvtVolume Room;
    std::uint64_t Version = 0;  ///< of the fixed trees when searched; 0 when never
    /// In the trees' order, each with the bounds that its leaf had.
    std::vector<std::pair<Volume*, btDbvtVolume>> Volumes;
};

}  // namespace engine::physics
