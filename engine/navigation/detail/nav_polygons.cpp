#include "engine/navigation/detail/nav_polygons.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <new>

#include <recastnavigation/DetourNavMeshBuilder.h>

#include "engine/base/error.h"
#include "engine/base/workers.h"

namespace engine {
namespace {

constexpr int kMaxCuts = 128;
/// The changes of cuts that the tile cache takes before their tiles are rebuilt. Its list of tiles to rebuild holds
/// 64, and each change may touch up to DT_MAX_TOUCHED_TILES of them; a tile beyond the list would be left as it was.
constexpr int kMaxQueuedChanges = 64 / DT_MAX_TOUCHED_TILES;
constexpr int kMaxSearchNodes = 4096;
/// A line that ends on the mesh's edge may be stopped a rounding error short of it.
constexpr float kAllTheWay = 0.999f;
/// Metres added to the reach of a narrowed search for the nearest polygon, for rounding.
constexpr float kNarrowingMargin = 0.01f;
constexpr float kOutlineError = 1.3f;  ///< cells
/// Detour shares these bits of a polygon's id between its tile and its place in the tile.
constexpr int kPolygonIdBits = 22;
constexpr unsigned kMaxFloors = 1 << 14;
/// Floors that one column of the mesh may hold.
constexpr int kMaxLayers = 32;
/// Cells along each side of a tile's index.
constexpr int kIndexCells = 8;

bool Overlap(Vec3 low, Vec3 high, Vec3 least, Vec3 most) {
    return low.x <= most.x && high.x >= least.x && low.y <= most.y && high.y >= least.y && low.z <= most.z &&
           high.z >= least.z;
}

Vec3 Corner(const dtMeshTile& tile, const dtPoly& polygon, int corner) {
    const float* point = &tile.verts[polygon.verts[corner] * 3];
    return {point[0], point[1], point[2]};
}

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
    indexes_.resize(mesh_.getMaxTiles());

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

std::optional<NavMap::Polygons::Spot> NavMap::Polygons::Nearest(Vec3 position, Vec3 reach, dtPolyRef likely) const {
    if (!IsFinite(position)) return std::nullopt;

    // Detour's own search for the nearest polygon, tile by tile and polygon by polygon in the same order, except
    // that a tile's index skips the polygons far from the box instead of measuring every one, and a box narrowed to
    // the likely polygon leaves out only polygons further away; so the first of the nearest is still the same.
    const Narrowing narrowing = likely ? Narrow(position, reach, likely) : Narrowing{reach};
    const Vec3 low = position - narrowing.Reach;
    const Vec3 high = position + narrowing.Reach;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    mesh_.calcTileLoc(&low.x, &minX, &minY);
    mesh_.calcTileLoc(&high.x, &maxX, &maxY);
    std::array<const dtMeshTile*, kMaxLayers> layers;
    Spot spot;
    float nearest = std::numeric_limits<float>::max();
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            const int count = mesh_.getTilesAt(x, y, layers.data(), kMaxLayers);
            for (const dtMeshTile* tile : std::span(layers).first(count)) {
                const TileIndex& index = IndexOf(*tile);
                if (!Overlap(low, high, index.Least, index.Most)) continue;
                const dtPolyRef base = mesh_.getPolyRefBase(tile);
                for (const int i : Overlapping(index, low, high)) {
                    const dtPolyRef polygon = base | static_cast<dtPolyRef>(i);
                    if (!Passes(tile->polys[i])) continue;

                    const Measure measure = polygon == likely && narrowing.Likely
                                                ? *narrowing.Likely
                                                : MeasureFrom(*tile, polygon, position);
                    if (measure.Distance < nearest) {
                        nearest = measure.Distance;
                        spot = {polygon, measure.Closest};
                    }
                }
            }
        }
    }
    if (!spot.Polygon) return std::nullopt;

    // Detour answers for any polygon whose bounds are in reach.
    const Vec3 offset = spot.Position - position;
    if (std::abs(offset.x) > reach.x || std::abs(offset.y) > reach.y || std::abs(offset.z) > reach.z)
        return std::nullopt;
    return spot;
}

NavMap::Polygons::Measure NavMap::Polygons::MeasureFrom(const dtMeshTile& tile, dtPolyRef polygon,
                                                        Vec3 position) const {
    Measure measure;
    bool over = false;
    Query.closestPointOnPoly(polygon, &position.x, &measure.Closest.x, &over);
    const Vec3 offset = position - measure.Closest;
    // Standing over a polygon within a step of it counts as being on it.
    if (over) {
        const float above = std::abs(offset.y) - tile.header->walkableClimb;
        measure.Distance = above > 0 ? above * above : 0;
    } else {
        measure.Distance = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
    }
    return measure;
}

NavMap::Polygons::Narrowing NavMap::Polygons::Narrow(Vec3 position, Vec3 reach, dtPolyRef likely) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    if (dtStatusFailed(mesh_.getTileAndPolyByRef(likely, &tile, &polygon)) || !Passes(*polygon) ||
        polygon->getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
        return {reach};
    }
    const Measure measure = MeasureFrom(*tile, likely, position);
    const float bound = std::sqrt(measure.Distance) + kNarrowingMargin;
    // A polygon as near has its closest point as close, or right under or over the position, that and a step away.
    const Vec3 narrowed{bound, bound + tile->header->walkableClimb, bound};
    const bool narrower = narrowed.x <= reach.x && narrowed.y <= reach.y && narrowed.z <= reach.z;
    return {narrower ? narrowed : reach, measure};
}

const NavMap::Polygons::TileIndex& NavMap::Polygons::IndexOf(const dtMeshTile& tile) const {
    TileIndex& index = indexes_[mesh_.decodePolyIdTile(mesh_.getTileRef(&tile))];
    if (index.Rebuild == rebuilds_) return index;

    const dtMeshHeader& header = *tile.header;
    index.Rebuild = rebuilds_;
    index.MinX = header.bmin[0];
    index.MinZ = header.bmin[2];
    index.CellSize = std::max(header.bmax[0] - header.bmin[0], header.bmax[2] - header.bmin[2]) / kIndexCells;
    if (!(index.CellSize > 0)) index.CellSize = 1;
    index.All.clear();
    index.Least = Vec3::One() * std::numeric_limits<float>::max();
    index.Most = -index.Least;
    std::vector<std::vector<TileIndex::Entry>> cells(kIndexCells * kIndexCells);
    for (int i = 0; i < header.polyCount; ++i) {
        const dtPoly& polygon = tile.polys[i];
        // Detour's search for the nearest polygon passes over off-mesh links.
        if (polygon.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
        TileIndex::Entry entry{Corner(tile, polygon, 0), Corner(tile, polygon, 0), i};
        for (int corner = 1; corner < polygon.vertCount; ++corner) {
            const Vec3 point = Corner(tile, polygon, corner);
            entry.Least = {std::min(entry.Least.x, point.x), std::min(entry.Least.y, point.y),
                           std::min(entry.Least.z, point.z)};
            entry.Most = {std::max(entry.Most.x, point.x), std::max(entry.Most.y, point.y),
                          std::max(entry.Most.z, point.z)};
        }
        index.All.push_back(entry);
        index.Least = Min(index.Least, entry.Least);
        index.Most = Max(index.Most, entry.Most);
        const CellSpan span = index.Cells(entry.Least, entry.Most);
        for (int z = span.MinZ; z <= span.MaxZ; ++z) {
            for (int x = span.MinX; x <= span.MaxX; ++x) cells[z * kIndexCells + x].push_back(entry);
        }
    }
    index.CellStarts.assign(1, 0);
    index.CellEntries.clear();
    for (const auto& cell : cells) {
        index.CellEntries.insert(index.CellEntries.end(), cell.begin(), cell.end());
        index.CellStarts.push_back(static_cast<int>(index.CellEntries.size()));
    }
    return index;
}

NavMap::Polygons::CellSpan NavMap::Polygons::TileIndex::Cells(Vec3 low, Vec3 high) const {
    // Rounding down never reverses an order, so ranges that overlap always share a cell.
    const auto cell = [this](float coordinate, float origin) {
        return static_cast<int>(std::clamp(std::floor((coordinate - origin) / CellSize), 0.0f, kIndexCells - 1.0f));
    };
    return {cell(low.x, MinX), cell(high.x, MinX), cell(low.z, MinZ), cell(high.z, MinZ)};
}

std::span<const int> NavMap::Polygons::Overlapping(const TileIndex& index, Vec3 low, Vec3 high) const {
    const auto add = [&](std::span<const TileIndex::Entry> entries) {
        for (const auto& [least, most, polygon] : entries) {
            if (Overlap(low, high, least, most)) overlapping_.push_back(polygon);
        }
    };
    overlapping_.clear();
    const CellSpan span = index.Cells(low, high);
    if (span.MinX == 0 && span.MinZ == 0 && span.MaxX == kIndexCells - 1 && span.MaxZ == kIndexCells - 1) {
        add(index.All);
        return overlapping_;
    }
    for (int z = span.MinZ; z <= span.MaxZ; ++z) {
        for (int x = span.MinX; x <= span.MaxX; ++x) {
            const int cell = z * kIndexCells + x;
            add(std::span(index.CellEntries)
                    .subspan(index.CellStarts[cell], index.CellStarts[cell + 1] - index.CellStarts[cell]));
        }
    }
    // A polygon is listed in every cell that it covers.
    if (span.MinX != span.MaxX || span.MinZ != span.MaxZ) {
        std::ranges::sort(overlapping_);
        overlapping_.erase(std::ranges::unique(overlapping_).begin(), overlapping_.end());
    }
    return overlapping_;
}

/// The filter's own test, which the library does not export.
bool NavMap::Polygons::Passes(const dtPoly& polygon) const {
    return (polygon.flags & Filter.getIncludeFlags()) != 0 && (polygon.flags & Filter.getExcludeFlags()) == 0;
}

NavArea NavMap::Polygons::AreaOf(dtPolyRef polygon) const {
    unsigned char area = 0;
    mesh_.getPolyArea(polygon, &area);
    return static_cast<NavArea>(area);
}

std::span<const dtPolyRef> NavMap::Polygons::DirectCorridor(dtPolyRef first, Vec3 start, Vec3 end) const {
    int count = 0;
    float clearFraction = 0;
    Vec3 wallNormal;
    const dtStatus status = Query.raycast(first, &start.x, &end.x, &Filter, &clearFraction, &wallNormal.x,
                                          direct_.data(), &count, std::ssize(direct_));
    if (status != DT_SUCCESS || clearFraction < kAllTheWay) return {};
    return std::span(direct_).first(count);
}

std::optional<NavMap::CutId> NavMap::Polygons::AddCut(const NavCut& cut) {
    if (!IsFinite(cut.Center) || !IsFinite(cut.Size) || !std::isfinite(cut.Yaw)) return std::nullopt;

    // Reaching down by the agent's height takes in the floor under something that hangs too low to pass.
    const NavSettings& settings = tiles_.Settings;
    const Vec3 center = cut.Center - Vec3{0, settings.AgentHeight / 2, 0};
    const Vec3 half = cut.Size * 0.5f + Vec3{settings.AgentRadius, settings.AgentHeight / 2, settings.AgentRadius};
    MakeRoomForAChange();
    dtObstacleRef id = 0;
    const auto add = [&] { return cache_.addBoxObstacle(&center.x, &half.x, ToRadians(cut.Yaw), &id); };
    if (dtStatusFailed(add())) {
        // The cuts taken out may still hold their places until the changes are made.
        RebuildCutTiles();
        if (dtStatusFailed(add())) return std::nullopt;
    }
    ++queuedChanges_;
    return id;
}

void NavMap::Polygons::RemoveCut(CutId id) {
    MakeRoomForAChange();
    if (dtStatusSucceed(cache_.removeObstacle(id))) ++queuedChanges_;
}

void NavMap::Polygons::MakeRoomForAChange() {
    if (queuedChanges_ >= kMaxQueuedChanges) RebuildCutTiles();
}

void NavMap::Polygons::RebuildCutTiles() {
    for (bool done = false; !done;) cache_.update(0, &mesh_, &done);
    queuedChanges_ = 0;
    ++rebuilds_;
}

}  // namespace engine
