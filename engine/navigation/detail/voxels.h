#pragma once

#include <array>

#include "engine/math/vector.h"

class rcContext;
struct rcHeightfield;
struct rcCompactHeightfield;

namespace engine::detail {

/// Adds the solid spans that a triangle fills to the field, merging with a span that ends within `mergeCells` below
/// it. False when out of memory.
bool RasteriseTriangle(const std::array<Vec3, 3>& corners, unsigned char area, int mergeCells, rcHeightfield& field,
                       rcContext& context);

/// Gives the area to the open spans whose cell centres lie in the footprint and whose floors lie between the heights.
void MarkFootprint(const std::array<Vec3, 4>& footprint, float bottom, float top, unsigned char area,
                   rcCompactHeightfield& open);

}  // namespace engine::detail
