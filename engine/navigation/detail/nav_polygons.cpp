#include "engine/navigation/detail/nav_polygons.h"

#include <bit>

#include <recastnavigation/DetourNavMeshBuilder.h>

#include "engine/base/error.h"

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

    for (NavTile& tile : tiles_.Tiles) {
        for (auto& floor : tile.Floors) AddFloor(floor);
    }
}

void NavMap::Polygons::AddFloor(std::vector<std::uint8_t>& floor) {
    dtCompressedTileRef added = 0;
    Require(cache_.addTile(floor.data(), static_cast<int>(floor.size()), 0, &added), "add a tile");
    Require(cache_.buildNavMeshTile(added, &mesh_), "build a tile");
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
