#pragma once

#include <array>

#include "engine/math/geometry.h"

namespace engine {

/// The space that a camera sees.
struct Frustum {
    /// Left, right, bottom, top, near and far, all facing inwards.
    std::array<Plane, 6> Planes;

    static Frustum Of(const Mat4& viewProjection);

    /// May be true for a box just outside a corner, never false for one that is seen.
    bool Touches(const Bounds& bounds) const;
};

}  // namespace engine
