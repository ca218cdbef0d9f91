#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_tiles.h"

namespace engine::detail {

/// The geometry that reaches one tile or its margin.
struct TileInput {
    int X = 0;
    int Z = 0;
    std::vector<const NavGeometry::Triangle*> Triangles;
    std::vector<const NavGeometry::Volume*> Volumes;
};

/// Turns one tile's geometry into packed floors. Safe to run on several threads at once.
std::vector<std::vector<std::uint8_t>> BakeFloors(const TileInput& input, const NavSettings& settings);

}  // namespace engine::detail
