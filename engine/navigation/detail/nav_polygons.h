#pragma once

#include <memory>
#include <optional>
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

    std::optional<Spot> Nearest(Vec3 position, Vec3 reach) const;
    NavArea AreaOf(dtPolyRef polygon) const;
    /// The polygons under a straight line, or none when it leaves the mesh.
    std::vector<dtPolyRef> DirectCorridor(dtPolyRef first, Vec3 start, Vec3 end) const;

    std::optional<CutId> AddCut(const NavCut& cut);
    void RemoveCut(CutId id);

    dtNavMeshQuery Query;
    dtQueryFilter Filter;

private:
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override;
    void RebuildCutTiles();

    NavTiles tiles_;  ///< the cache points into these
    dtTileCacheAlloc allocator_;
    detail::FloorCodec codec_;
    dtTileCache cache_;
    dtNavMesh mesh_;
};

}  // namespace engine
