#pragma once

#include <array>
#include <vector>

#include "engine/math/quat.h"
#include "engine/math/vector.h"
#include "engine/navigation/nav_area.h"

namespace engine {

/// The world-space input of a bake: surfaces to stand on or walk round, and volumes that give them an area.
class NavGeometry {
public:
    struct Triangle {
        std::array<Vec3, 3> Corners;
        NavArea Area;
    };

    /// An upright prism. Every surface inside it takes its area.
    struct Volume {
        std::array<Vec3, 4> Base;
        float Top;
        NavArea Area;
    };

    /// Either winding will do.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, NavArea area = NavArea::Ground);
    /// A solid box: its faces are surfaces, and the floor that an upright one stands on is not walkable.
    void AddBox(Vec3 center, Vec3 size, Quat rotation = {}, NavArea area = NavArea::Ground);
    /// Gives an area to the surfaces in an upright box, without being an obstacle itself.
    void AddVolume(Vec3 center, Vec3 size, Quat rotation, NavArea area);

    const std::vector<Triangle>& Triangles() const { return triangles_; }
    const std::vector<Volume>& Volumes() const { return volumes_; }

private:
    std::vector<Triangle> triangles_;
    std::vector<Volume> volumes_;
};

}  // namespace engine
