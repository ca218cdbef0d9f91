#pragma once

#include <string>
#include <vector>

#include "sample/kit/layers.h"
#include "sample/kit/models.h"

namespace sample {

/// A piece of the city being built: what shows from afar, the details that come and go with their sector, and the
/// colliders. It takes two draw calls at most, whatever stands on it.
class Site {
public:
    /// Shapes are given relative to `origin`.
    Site(Object& parent, std::string name, Vec3 origin);

    // The first three are drawn with the picture of the facades.
    MeshBuilder Shell;   ///< shows at any distance
    MeshBuilder Near;    ///< joins the shell from close by
    MeshBuilder Far;     ///< takes its place from farther off
    MeshBuilder Detail;  ///< switched with its sector
    /// Seeded by the site's place, so that a change to one site leaves the others as they were.
    RandomStream Random;

    /// Calls `build` with shapes and colliders placed at that spot, facing that way.
    template <class Build>
    void At(Vec3 position, float heading, Build build) {
        Enter(position, heading);
        build();
        Leave();
    }

    /// A box collider, turned with the current frame by a multiple of 90 degrees.
    void Solid(Vec3 centre, Vec3 size, int layer = layers::kSimpleStatic);
    /// A building's solid, with a trigger a little inside it that puts a player who got in back out on the ground.
    void GuardedSolid(Vec3 centre, Vec3 size);
    /// A box of the shell with its collider. `foot` is the middle of its underside.
    void Block(Color paint, Vec3 foot, Vec3 size, int layer = layers::kSimpleStatic);
    /// A collider whose top runs from one point to another, `width` across.
    void Slope(Vec3 from, Vec3 to, float width, float thickness);

    /// An empty object that is switched with its sector.
    Object& AddSectorObject(std::string name, Vec3 position);

    /// A point of the world, relative to the site's origin.
    Vec3 ToLocal(Vec3 world) const { return root_.PointToLocal(world); }

    /// Makes the meshes and their renderers.
    void Finish();

private:
    void Enter(Vec3 position, float heading);
    void Leave();
    void Guard(Vec3 centre, Vec3 size);

    Object& root_;
    std::vector<Mat4> frames_{Mat4::Identity()};
};

}  // namespace sample
