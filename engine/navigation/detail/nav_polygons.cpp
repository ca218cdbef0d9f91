#include "engine/navigation/detail/nav_polygons.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <new>

#include <recastnavigation/DetourNavMeshBuilder.h>

#include "engine/base/error.h"
#include "engine/base/workers.h"

namespace engine {
namespace {

constexpr int kMaxCuts = 128;
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxDirectPolygons = 64;
/// A line that ends on the mesh's edge may be stopped a rounding error short of it.
constexpr float kAllTheWay = 0.999f;
constexpr float kOutlineError = 1.3f;  ///< cells
/// Detour shares these bits of a polygon's id between its tile and its place in the tile.
constexpr int kPolygonIdBits = 22;
constexpr unsigned kMaxFloors = 1 << 14;

void Require(dtStatus status, std::string_view what) {
    if (dtStatusFailed(status)) throw InputError("The navigation mesh is unusable: cannot {}", what);
}

template <class T, void (*kFree)(dtTileCacheAlloc*, T*)>
struct Freer {
    dtTileCacheAlloc* Allocator;
    void operator()(T* held) const { kFree(Allocator, held); }
};
template <class T, void (*kFree)(dtTileCacheAlloc*, T*)>
using Held = std::unique_ptr<T, Freer<T, kFree>>;

struct FreeTileData {
    void operator()(unsigned char* bytes) const { dtFree(bytes); }
};

/// One floor's polygons, made ready for the mesh; none when the floor has no walkable cell.
struct BuiltFloor {
    std::unique_ptr<unsigned char, FreeTileData> Bytes;
    int Size = 0;
};

/// What the cache does for a floor that no cut touches, short of adding it to the mesh; safe on several threads at
/// once.
BuiltFloor Build(const dtTileCacheParams& params, dtTileCacheCompressor& codec, dtTileCacheMeshProcess& flagger,
                 const dtCompressedTile& floor) {
    const int climb = static_cast<int>(params.walkableClimb / params.ch);
    dtTileCacheAlloc allocator;

    dtTileCacheLayer* unpacked = nullptr;
    Require(dtDecompressTileCacheLayer(&allocator, &codec, floor.data, floor.dataSize, &unpacked), "build a tile");
    const Held<dtTileCacheLayer, dtFreeTileCacheLayer> layer(unpacked, {&allocator});
    Require(dtBuildTileCacheRegions(&allocator, *layer, climb), "build a tile");

    const Held<dtTileCacheContourSet, dtFreeTileCacheContourSet> outlines(dtAllocTileCacheContourSet(&allocator),
                                                                          {&allocator});
    if (!outlines) throw std::bad_alloc();
    Require(dtBuildTileCacheContours(&allocator, *layer, climb, params.maxSimplificationError, *outlines),
            "build a tile");
    const Held<dtTileCachePolyMesh, dtFreeTileCachePolyMesh> polygons(dtAllocTileCachePolyMesh(&allocator),
                                                                      {&allocator});
    if (!polygons) throw std::bad_alloc();
    Require(dtBuildTileCachePolyMesh(&allocator, *outlines, *polygons), "build a tile");
    if (polygons->npolys == 0) return {};

    const dtTileCacheLayerHeader& header = *floor.header;
    dtNavMeshCreateParams create{};
    create.verts = polygons->verts;
    create.vertCount = polygons->nverts;
    create.polys = polygons->polys;
    create.polyAreas = polygons->areas;
    create.polyFlags = polygons->flags;
    create.polyCount = polygons->npolys;
    create.nvp = DT_VERTS_PER_POLYGON;
    create.walkableHeight = params.walkableHeight;
    create.walkableRadius = params.walkableRadius;
    create.walkableClimb = params.walkableClimb;
    create.tileX = header.tx;
    create.tileY = header.ty;
    create.tileLayer = header.tlayer;
    create.cs = params.cs;
    create.ch = params.ch;
    create.buildBvTree = false;
    std::ranges::copy(header.bmin, create.bmin);
    std::ranges::copy(header.bmax, create.bmax);
    flagger.process(&create, polygons->areas, polygons->flags);

    unsigned char* bytes = nullptr;
    BuiltFloor built;
    Require(dtCreateNavMeshData(&create, &bytes, &built.Size) ? DT_SUCCESS : DT_FAILURE, "build a tile");
    built.Bytes.reset(bytes);
    return built;
}

}  // namespace

NavMap::Polygons::Polygons(NavTiles tiles) : tiles_(std::move(tiles)) {
    unsigned floorCount = 1;
    for (const NavTile& tile : tiles_.Tiles) floorCount += tile.Floors.size();
    if (floorCount > kMaxFloors) throw InputError("The navigation mesh has over {} floors", kMaxFloors);
    const int capacity = static_cast<int>(std::bit_ceil(floorCount));

    const NavSettings& settings = tiles_.Settings;
    const dtTileCacheParams cacheParams{.cs = settings.CellSize,
                                        .ch = settings.CellHeight,
                                        .width = NavTile::kCells,
                                        .height = NavTile::kCells,
                                        .walkableHeight = settings.AgentHeight,
                                        .walkableRadius = settings.AgentRadius,
                                        .walkableClimb = settings.MaxStep + settings.CellHeight / 2,
                                        .maxSimplificationError = kOutlineError,
                                        .maxTiles = capacity,
                                        .maxObstacles = kMaxCuts};
    const float tileSize = NavTile::kCells * settings.CellSize;
    const dtNavMeshParams meshParams{.tileWidth = tileSize,
                                     .tileHeight = tileSize,
                                     .maxTiles = capacity,
                                     .maxPolys = (1 << kPolygonIdBits) / capacity};
    Require(cache_.init(&cacheParams, &allocator_, &codec_, this), "make its cache");
    Require(mesh_.init(&meshParams), "make its grid");
    Require(Query.init(&mesh_, kMaxSearchNodes), "prepare searches");

    // Building the floors is most of a city's loading, and each is built on its own; only adding them to the mesh,
    // which numbers its tiles in order of arrival, keeps to the order of the floors.
    std::vector<const dtCompressedTile*> floors;
    for (NavTile& tile : tiles_.Tiles) {
        for (auto& floor : tile.Floors) {
            dtCompressedTileRef added = 0;
            Require(cache_.addTile(floor.data(), static_cast<int>(floor.size()), 0, &added), "add a tile");
            floors.push_back(cache_.getTileByRef(added));
        }
    }
    std::vector<BuiltFloor> built(floors.size());
    Workers::ForEach(floors.size(), [&](std::size_t index) {
        built[index] = Build(*cache_.getParams(), codec_, *this, *floors[index]);
    });
    for (BuiltFloor& floor : built) {
        if (!floor.Bytes) continue;
        Require(mesh_.addTile(floor.Bytes.get(), floor.Size, DT_TILE_FREE_DATA, 0, nullptr), "add a tile");
        floor.Bytes.release();  // the mesh owns it now
    }
}

void NavMap::Polygons::process(dtNavMeshCreateParams* params, unsigned char*, unsigned short* flags) {
    std::fill_n(flags, params->polyCount, 1);  // a polygon without flags is never searched
}

std::optional<NavMap::Polygons::Spot> NavMap::Polygons::Nearest(Vec3 position, Vec3 reach) const {
    if (!IsFinite(position)) return std::nullopt;
    Spot spot;
    const dtStatus status = Query.findNearestPoly(&position.x, &reach.x, &Filter, &spot.Polygon, &spot.Position.x);
    if (dtStatusFailed(status) || !spot.Polygon) return std::nullopt;

    // Detour answers for any polygon whose bounds are in reach.
    const Vec3 offset = spot.Position - position;
    if (std::abs(offset.x) > reach.x || std::abs(offset.y) > reach.y || std::abs(offset.z) > reach.z)
        return std::nullopt;
    return spot;
}

NavArea NavMap::Polygons::AreaOf(dtPolyRef polygon) const {
    unsigned char area = 0;
    mesh_.getPolyArea(polygon, &area);
    return static_cast<NavArea>(area);
}

std::vector<dtPolyRef> NavMap::Polygons::DirectCorridor(dtPolyRef first, Vec3 start, Vec3 end) const {
    std::array<dtPolyRef, kMaxDirectPolygons> corridor;
    int count = 0;
    float clearFraction = 0;
    Vec3 wallNormal;
    const dtStatus status = Query.raycast(first, &start.x, &end.x, &Filter, &clearFraction, &wallNormal.x,
                                          corridor.data(), &count, kMaxDirectPolygons);
    if (status != DT_SUCCESS || clearFraction < kAllTheWay) return {};
    return {corridor.begin(), corridor.begin() + count};
}

std::optional<NavMap::CutId> NavMap::Polygons::AddCut(const NavCut& cut) {
    if (!IsFinite(cut.Center) || !IsFinite(cut.Size) || !std::isfinite(cut.Yaw)) return std::nullopt;

    // Reaching down by the agent's height takes in the floor under something that hangs too low to pass.
    const NavSettings& settings = tiles_.Settings;
    const Vec3 center = cut.Center - Vec3{0, settings.AgentHeight / 2, 0};
    const Vec3 half = cut.Size * 0.5f + Vec3{settings.AgentRadius, settings.AgentHeight / 2, settings.AgentRadius};
    dtObstacleRef id = 0;
    if (dtStatusFailed(cache_.addBoxObstacle(&center.x, &half.x, ToRadians(cut.Yaw), &id))) {
        return std::nullopt;
    }
    RebuildCutTiles();
    return id;
}

void NavMap::Polygons::RemoveCut(CutId id) {
    cache_.removeObstacle(id);
    RebuildCutTiles();
}

void NavMap::Polygons::RebuildCutTiles() {
    for (bool done = false; !done;) cache_.update(0, &mesh_, &done);
}

}  // namespace engine
