#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// A point in cylinder coordinates around the rope's axis.
struct CPoint {
    float r = 0;
    float phi = 0;  ///< radians
    float z = 0;

    [[nodiscard]] CPoint decreaseR(float progress) const { return {r * (1 - progress), phi, z}; }
    Vec3 ToVector3() const { return {r * std::cos(phi), r * std::sin(phi), z}; }
};

/// Lays a rope along z as a tapering coil, and pulls that coil straight.
class RopePointsMaker {
public:
    std::vector<Vec3> CreateCurve(float distance);
    /// The last curve; at progress 1 it is a straight line.
    std::vector<Vec3> straighteningPoints(float progress) const;

private:
    std::vector<CPoint> points;
};

}  // namespace game
