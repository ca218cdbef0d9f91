#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/nav_path.h"
#include "engine/navigation/nav_tiles.h"

namespace engine {

/// An upright box cut out of a navigation mesh.
struct NavCut {
    Vec3 Center;
    Vec3 Size;
    float Yaw = 0;  ///< degrees
};

/// A baked mesh made ready for searching, with the holes that obstacles have cut into it.
class NavMap {
public:
    using CutId = std::uint32_t;

    explicit NavMap(NavTiles tiles);
    ~NavMap();

    /// Where somebody at `position` stands on the mesh, allowing for the strip kept free along walls.
    std::optional<NavPoint> Footing(Vec3 position);

    /// A path to the goal or, failing that, to the nearest point that can be reached.
    NavPath FindPath(Vec3 start, Vec3 goal);
    /// Makes a path start at `position`. It is searched anew only when the walker has left it or the mesh has changed.
    void Advance(NavPath& path, Vec3 position);
    /// Walks up to `distance` along a path that is up to date.
    NavPathSample SampleAlong(const NavPath& path, float distance);

    /// Cuts a box, widened by the agent's radius, out of the mesh. Fails on a non-finite box, or one too many.
    std::optional<CutId> AddCut(const NavCut& cut);
    void RemoveCut(CutId id);
    /// Takes some cuts out and makes others, rebuilding each tile that they touch once, where one change after
    /// another would rebuild a tile for each: the new cuts' ids, in order.
    std::vector<std::optional<CutId>> ChangeCuts(std::span<const CutId> removed, std::span<const NavCut> added);

private:
    class Polygons;

    void Straighten(NavPath& path, Vec3 start, Vec3 end);
    /// Pulls only the start of a way that was pulled straight before, when the rest stays as it was.
    bool PullStartOnly(NavPath& path, Vec3 start, Vec3 end);

    std::unique_ptr<Polygons> polygons_;
    int revision_ = 1;
};

}  // namespace engine
