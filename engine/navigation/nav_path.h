#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/navigation/nav_area.h"

namespace engine {

/// A point on the navigation mesh.
struct NavPoint {
    Vec3 Position;
    NavArea Area = NavArea::Ground;
};

/// A point reached by walking along a path.
struct NavPathSample {
    Vec3 Position;
    NavArea Area = NavArea::Ground;
    float Distance = 0;  ///< metres walked; less than was asked for when the path ends sooner
};

/// A way across the navigation mesh. It is empty when there is no mesh near its start.
class NavPath {
public:
    bool IsEmpty() const { return corners_.empty(); }
    /// False when the path ends at the nearest reachable point, short of the goal.
    bool IsComplete() const { return complete_; }
    /// The start, every turn and the end.
    const std::vector<Vec3>& Corners() const { return corners_; }
    /// The point that was asked for, on the mesh or not.
    Vec3 Goal() const { return goal_; }
    float Length() const;

private:
    friend class NavMap;

    std::vector<Vec3> corners_;
    /// Beside each corner, the polygon that the way enters there; empty when the corners were not pulled from the
    /// corridor, as for a straight way in plain sight.
    std::vector<std::uint32_t> cornerPolygons_;
    std::vector<std::uint32_t> polygons_;
    Vec3 goal_;
    bool complete_ = false;
    int mapRevision_ = 0;
    std::optional<Vec3> start_;  ///< where the walker was when the path was last brought up to date
};

}  // namespace engine
