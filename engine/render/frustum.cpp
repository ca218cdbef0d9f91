/*
 * Takes six planes out of a view-projection matrix and tests boxes against them.
 */
#include "engine/render/frustum.h"

#include "engine/math/matrix.h"

namespace engine {

Frustum Frustum::Of(const Mat4& viewProjection) {
    Frustum frustum;
    for (int side = 0; side < 6; ++side) {
        // A visible point has -w <= x <= w, so side 0 takes w + x and side 1 takes w - x. Sides 2
        // to 5 do the same for y and z.
        const Vec4 row = viewProjection.Row(3) + viewProjection.Row(side / 2) * (side % 2 == 0 ? 1.0f : -1.0f);
        const float length = row.XYZ().Length();
        if (length > 0) frustum.Planes[side] = {row.XYZ() / length, row.w / length};
    }
    return frustum;
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::all_of(Planes.begin(), Planes.end(), [&](const Plane& plane) {
        // The second term is the box's reach along the normal, so only a box wholly behind a plane
        // fails.
        return plane.SignedDistance(bounds.Center) + Dot(Abs(plane.Normal), bounds.Extents) >= 0;
    });
}

}  // namespace engine
