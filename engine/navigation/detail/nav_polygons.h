#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>

#include "engine/navigation/detail/floor_codec.h"
#include "engine/navigation/nav_map.h"

namespace engine {

/// Detour's side of a map: it turns the baked floors into polygons, and again wherever a cut comes or goes.
class NavMap::Polygons final : dtTileCacheMeshProcess {
public:
    struct Spot {
        dtPolyRef Polygon = 0;
        Vec3 Position;
    };

    explicit Polygons(NavTiles tiles);

    /// The polygon nearest to the position, within reach of it. A polygon that is likely to be the nearest narrows
    /// the search to those that could be as near, which gives the same answer sooner.
    std::optional<Spot> Nearest(Vec3 position, Vec3 reach, dtPolyRef likely = 0) const;
    NavArea AreaOf(dtPolyRef polygon) const;
    /// The polygons under a straight line, or none when it leaves the mesh. They last until the next call.
    std::span<const dtPolyRef> DirectCorridor(dtPolyRef first, Vec3 start, Vec3 end) const;

    /// Both only ask for the change, which the next rebuild makes.
    std::optional<CutId> AddCut(const NavCut& cut);
    void RemoveCut(CutId id);
    /// Rebuilds the tiles that the changed cuts touch, each once.
    void RebuildCutTiles();

    dtNavMeshQuery Query;
    dtQueryFilter Filter;

private:
    struct CellSpan {
        int MinX, MaxX, MinZ, MaxZ;
    };
    /// Where a tile's polygons lie, so that a search for the nearest looks only at those near it. A rebuild of cut
    /// tiles makes every index stale.
    struct TileIndex {
        /// A polygon's bounds, kept beside its number so that a search reads them in one sweep.
        struct Entry {
            Vec3 Least;
            Vec3 Most;
            int Polygon;
        };

        int Rebuild = -1;  ///< the count of rebuilds when it was made
        Vec3 Least;        ///< the bounds of all its polygons
        Vec3 Most;
        float MinX = 0;
        float MinZ = 0;
        float CellSize = 1;
        std::vector<Entry> All;          ///< in order, all but links between distant points
        std::vector<int> CellStarts;     ///< where each cell's polygons begin in `CellEntries`
        std::vector<Entry> CellEntries;  ///< in order within each cell

        /// The cells that a box overlaps, which are those of every polygon that it might overlap.
        CellSpan Cells(Vec3 low, Vec3 high) const;
    };

    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override;
    /// Rebuilds first when the queue of changes is full.
    void MakeRoomForAChange();
    const TileIndex& IndexOf(const dtMeshTile& tile) const;
    /// How far a position is from a polygon as the search for the nearest compares them, and the closest point.
    struct Measure {
        float Distance = 0;  ///< squared
        Vec3 Closest;
    };
    /// Where to look for the nearest polygon, having measured the likely one.
    struct Narrowing {
        Vec3 Reach;
        std::optional<Measure> Likely;
    };
    Measure MeasureFrom(const dtMeshTile& tile, dtPolyRef polygon, Vec3 position) const;
    Narrowing Narrow(Vec3 position, Vec3 reach, dtPolyRef likely) const;
    bool Passes(const dtPoly& polygon) const;
    /// In order, the tile's polygons whose bounds overlap the box.
    std::span<const int> Overlapping(const TileIndex& index, Vec3 low, Vec3 high) const;

    NavTiles tiles_;  ///< the cache points into these
    dtTileCacheAlloc allocator_;
    detail::FloorCodec codec_;
    dtTileCache cache_;
    dtNavMesh mesh_;
    int rebuilds_ = 0;
    int queuedChanges_ = 0;
    mutable std::vector<TileIndex> indexes_;  ///< by the tile's place in the mesh
    mutable std::vector<int> overlapping_;
    mutable std::array<dtPolyRef, 64> direct_;  ///< the last direct corridor
};

}  // namespace engine
