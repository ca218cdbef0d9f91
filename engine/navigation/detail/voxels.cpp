// The navigation library's own voxelising steps come in builds that fuse multiply-adds, on 64-bit Arm, and then round
// the corners of a clipped triangle otherwise: now and then a span ends a cell higher, and the floors differ from
// x86's. Done here, with every product rounded, the voxels are the same on every machine.
#include "engine/navigation/detail/voxels.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <recastnavigation/Recast.h>

namespace engine::detail {
namespace {

/// A triangle cut by grid lines: a line can add a corner, and a row and then a cell each have two.
struct Polygon {
    static constexpr int kMostCorners = 12;

    std::array<Vec3, kMostCorners> Corners;
    int Count = 0;

    void Add(const Vec3& corner) { Corners.at(Count++) = corner; }

    /// The lowest and the highest value that the corners have on the axis.
    std::pair<float, float> Range(int axis) const {
        float lowest = Corners[0][axis];
        float highest = lowest;
        for (int i = 1; i < Count; ++i) {
            lowest = std::min(lowest, Corners[i][axis]);
            highest = std::max(highest, Corners[i][axis]);
        }
        return {lowest, highest};
    }
};

/// Splits the polygon at the plane where the axis has the offset: `below` takes the part under it and `above` the
/// rest. Corners on the plane go to both.
void Split(const Polygon& polygon, int axis, float offset, Polygon& below, Polygon& above) {
    std::array<float, Polygon::kMostCorners> under{};  // how far under the plane each corner lies
    for (int i = 0; i < polygon.Count; ++i) under[i] = offset - polygon.Corners[i][axis];
    below.Count = above.Count = 0;
    for (int i = 0, previous = polygon.Count - 1; i < polygon.Count; previous = i++) {
        const Vec3& from = polygon.Corners[previous];
        const Vec3& to = polygon.Corners[i];
        if ((under[i] >= 0) != (under[previous] >= 0)) {
            const float s = under[previous] / (under[previous] - under[i]);
            const Vec3 crossing{from.x + (to.x - from.x) * s, from.y + (to.y - from.y) * s,
                                from.z + (to.z - from.z) * s};
            below.Add(crossing);
            above.Add(crossing);
            // A corner on the plane is in both already.
            if (under[i] > 0) {
                below.Add(to);
            } else if (under[i] < 0) {
                above.Add(to);
            }
        } else {
            if (under[i] >= 0) below.Add(to);
            if (under[i] <= 0) above.Add(to);
        }
    }
}

bool Overlap(const Vec3& low, const Vec3& high, const float* fieldLow, const float* fieldHigh) {
    for (int axis = 0; axis < 3; ++axis) {
        if (low[axis] > fieldHigh[axis] || high[axis] < fieldLow[axis]) return false;
    }
    return true;
}

/// The cell of a coordinate, cut toward zero as the library does.
int CellOf(float coordinate, float origin, float perCell) {
    return static_cast<int>((coordinate - origin) * perCell);
}

}  // namespace

bool RasteriseTriangle(const std::array<Vec3, 3>& corners, unsigned char area, int mergeCells, rcHeightfield& field,
                       rcContext& context) {
    Vec3 low = corners[0];
    Vec3 high = corners[0];
    for (const Vec3& corner : corners) {
        low = Min(low, corner);
        high = Max(high, corner);
    }
    if (!Overlap(low, high, field.bmin, field.bmax)) return true;

    const float cell = field.cs;
    const float perCell = 1.0f / field.cs;
    const float perLayer = 1.0f / field.ch;
    const float fieldHeight = field.bmax[1] - field.bmin[1];
    const int firstRow = std::clamp(CellOf(low.z, field.bmin[2], perCell), 0, field.height - 1);
    const int lastRow = std::clamp(CellOf(high.z, field.bmin[2], perCell), 0, field.height - 1);

    Polygon rest, row, restOfRow, piece, spare;
    for (const Vec3& corner : corners) rest.Add(corner);
    for (int z = firstRow; z <= lastRow; ++z) {
        const float rowStart = field.bmin[2] + static_cast<float>(z) * cell;
        Split(rest, 2, rowStart + cell, row, spare);
        std::swap(rest, spare);
        if (row.Count < 3) continue;

        const auto [left, right] = row.Range(0);
        const int firstColumn = std::clamp(CellOf(left, field.bmin[0], perCell), 0, field.width - 1);
        const int lastColumn = std::clamp(CellOf(right, field.bmin[0], perCell), 0, field.width - 1);
        for (int x = firstColumn; x <= lastColumn; ++x) {
            const float columnStart = field.bmin[0] + static_cast<float>(x) * cell;
            Split(row, 0, columnStart + cell, piece, restOfRow);
            std::swap(row, restOfRow);
            if (piece.Count < 3) continue;

            auto [bottom, top] = piece.Range(1);
            bottom -= field.bmin[1];
            top -= field.bmin[1];
            if (top < 0 || bottom > fieldHeight) continue;
            bottom = std::max(bottom, 0.0f);
            top = std::min(top, fieldHeight);

            const int floor = std::clamp(static_cast<int>(std::floor(bottom * perLayer)), 0, RC_SPAN_MAX_HEIGHT);
            const int ceiling = std::clamp(static_cast<int>(std::ceil(top * perLayer)), floor + 1, RC_SPAN_MAX_HEIGHT);
            if (!rcAddSpan(&context, field, x, z, static_cast<unsigned short>(floor),
                           static_cast<unsigned short>(ceiling), area, mergeCells)) {
                return false;
            }
        }
    }
    return true;
}

void MarkFootprint(const std::array<Vec3, 4>& footprint, float bottom, float top, unsigned char area,
                   rcCompactHeightfield& open) {
    Vec3 low = footprint[0];
    Vec3 high = footprint[0];
    for (const Vec3& corner : footprint) {
        low = Min(low, corner);
        high = Max(high, corner);
    }
    const int lowestFloor = static_cast<int>((bottom - open.bmin[1]) / open.ch);
    const int highestFloor = static_cast<int>((top - open.bmin[1]) / open.ch);
    const int firstColumn = static_cast<int>((low.x - open.bmin[0]) / open.cs);
    const int lastColumn = static_cast<int>((high.x - open.bmin[0]) / open.cs);
    const int firstRow = static_cast<int>((low.z - open.bmin[2]) / open.cs);
    const int lastRow = static_cast<int>((high.z - open.bmin[2]) / open.cs);
    if (lastColumn < 0 || firstColumn >= open.width || lastRow < 0 || firstRow >= open.height) return;

    // Crossings of a ray from the point toward +x with the footprint's edges: an odd count is inside.
    const auto inside = [&](float x, float z) {
        bool odd = false;
        const int count = static_cast<int>(footprint.size());
        for (int i = 0, previous = count - 1; i < count; previous = i++) {
            const Vec3& a = footprint[i];
            const Vec3& b = footprint[previous];
            if ((a.z > z) != (b.z > z) && x < (b.x - a.x) * (z - a.z) / (b.z - a.z) + a.x) odd = !odd;
        }
        return odd;
    };
    for (int z = std::max(firstRow, 0); z <= std::min(lastRow, open.height - 1); ++z) {
        for (int x = std::max(firstColumn, 0); x <= std::min(lastColumn, open.width - 1); ++x) {
            const rcCompactCell& column = open.cells[x + z * open.width];
            const int first = static_cast<int>(column.index);
            for (int i = first; i < first + static_cast<int>(column.count); ++i) {
                const int floor = open.spans[i].y;
                if (open.areas[i] == RC_NULL_AREA || floor < lowestFloor || floor > highestFloor) continue;
                const float centreX = open.bmin[0] + (static_cast<float>(x) + 0.5f) * open.cs;
                const float centreZ = open.bmin[2] + (static_cast<float>(z) + 0.5f) * open.cs;
                if (inside(centreX, centreZ)) open.areas[i] = area;
            }
        }
    }
}

}  // namespace engine::detail
