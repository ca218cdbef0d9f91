// The one plan from which streets, pavements, crossings and road maps are made. North is +z; the sea lies south.
#pragma once

#include <utility>
#include <vector>

#include "engine/math/geometry.h"

namespace sample::street_plan {

inline constexpr int kBlocksPerSide = 8;
inline constexpr float kBlockPitch = 80;                  ///< metres from one street's centre line to the next
inline constexpr engine::Vec3 kSouthWest{-320, 0, -240};  ///< the first junction; the asphalt lies at height 0

inline constexpr float kLaneWidth = 3.8f;
inline constexpr float kKerbOffset = 6.5f;  ///< from the centre line; cars park between the lane and the kerb
inline constexpr float kKerbHeight = 0.12f;
inline constexpr float kPavementWidth = 5;
inline constexpr float kFurnitureOffset = kKerbOffset + 0.7f;  ///< lamps, trees and signals stand on this line
inline constexpr float kWalkOffset = kKerbOffset + 2.7f;       ///< people walk along this one, and cross on it
inline constexpr float kCrossingWidth = 3;
inline constexpr float kStopLineOffset = kWalkOffset + kCrossingWidth;  ///< from a junction's centre

inline constexpr float kQuayZ = -270;
inline constexpr float kWaterLevel = -1.6f;
inline constexpr float kSeaBedLevel = -9;
inline constexpr float kWorldHalfSize = 460;  ///< unseen walls stand here, inside the sector grid

/// Where streets meet.
struct Junction {
    engine::Vec3 Centre;
    std::vector<engine::Vec3> Arms;  ///< unit directions of the streets that leave it: 2 at a corner, else 3 or 4
};

/// Points and the two-way links between them, each listed once.
struct RouteGraph {
    std::vector<engine::Vec3> Points;
    std::vector<std::pair<int, int>> Links;
};

/// Columns count east and rows north, each from 0 to kBlocksPerSide.
constexpr engine::Vec3 JunctionCentre(int column, int row) {
    return kSouthWest + engine::Vec3{column * kBlockPitch, 0, row * kBlockPitch};
}

/// The middle of the block north-east of that junction, at pavement height.
constexpr engine::Vec3 BlockCentre(int column, int row) {
    return JunctionCentre(column, row) + engine::Vec3{kBlockPitch / 2, kKerbHeight, kBlockPitch / 2};
}

/// The kerbs on the far side of the outermost streets, as x and z.
constexpr engine::Rect OuterKerbs() {
    constexpr float kSide = kBlocksPerSide * kBlockPitch + 2 * kKerbOffset;
    return {kSouthWest.x - kKerbOffset, kSouthWest.z - kKerbOffset, kSide, kSide};
}

/// Row by row, in the order of the points of Roads().
std::vector<Junction> Junctions();

/// The streets' centre lines.
RouteGraph Roads();

/// The walking line round each block, and the crossings from block to block.
RouteGraph Pavements();

}  // namespace sample::street_plan
