/*
 * Turns one tile's triangles and volumes into a byte vector per floor, each holding a Detour tile
 * cache layer. Triangles become solid voxels, those become the open space above them, the volumes
 * then relabel that space, and the result is split into layers that don't overlap themselves.
 * Every stage works on a field wider than the tile by a margin on each side, and the margin is
 * dropped when the layers are built. A failing step throws an error that names the tile, so a
 * caller gets all its floors or none.
 */
#include "engine/navigation/detail/tile_baker.h"

#include <limits>

#include <recastnavigation/Recast.h>

#include "engine/base/error.h"
#include "engine/math/scalar.h"
#include "engine/navigation/detail/floor_codec.h"
#include "engine/navigation/detail/voxels.h"

namespace engine::detail {
namespace {

// The deleter is a plain function pointer, so each Recast object carries its own free function and
// is released even when a later step throws.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Where a tile's field starts below its lowest triangle, in cells: just off the vertical grid that it shares with
/// its neighbours, so that round heights do not flicker.
constexpr float kFloorBelowGrid = 0.9f;

/// Recast's steps for one tile: triangles to solid voxels, those to open floor space, that to separate floors. The
/// steps that round floats are our own, so that the floors are the same on every machine.
class TileBaker {
public:
    // Headroom rounds up so that a gap is never counted as taller than it is, while a step goes to
    // the nearest cell. With cells 0.25 high, an agent of 1.8 needs 8 cells (7.2) and a step of
    // 0.4 becomes 2 (1.6).
    TileBaker(const TileInput& input, const NavSettings& settings)
        : input_(input),
          settings_(settings),
          margin_(settings.MarginCells()),
          headroom_(CeilToInt(settings.AgentHeight / settings.CellHeight)),
          step_(ToInt(std::round(settings.MaxStep / settings.CellHeight))) {}

    std::vector<std::vector<std::uint8_t>> Bake() {
        const Owned<rcHeightfield> solid = Voxelise();
        const Owned<rcCompactHeightfield> open = FindFloorSpace(*solid);

        const Owned<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
        // Passing the margin as the border strips it, which leaves layers `kCells` wide. No
        // walkable space is no failure: it yields no layers and an empty result.
        Require(rcBuildHeightfieldLayers(&context_, *open, margin_, headroom_, *layers), "its floors are too tangled");
        Require(layers->nlayers <= NavTile::kMaxFloors, "it has too many floors");

        std::vector<std::vector<std::uint8_t>> floors;
        for (int i = 0; i < layers->nlayers; ++i) floors.push_back(Pack(*open, layers->layers[i], i));
        return floors;
    }

private:
    void Require(bool condition, std::string_view otherwise = "out of memory") const {
        if (!condition) throw Error("Cannot bake navigation tile ({}, {}): {}", input_.X, input_.Z, otherwise);
    }

    // Needs at least one triangle, since the vertical bounds come from the corners alone.
    Owned<rcHeightfield> CreateField() {
        float bottom = std::numeric_limits<float>::max();
        float top = -bottom;
        for (const auto* triangle : input_.Triangles) {
            for (const Vec3& corner : triangle->Corners) {
                bottom = std::min(bottom, corner.y);
                top = std::max(top, corner.y);
            }
        }
        // With cells 0.25 high and a lowest corner at 1.0, this gives (4 - 0.9) * 0.25 = 0.775.
        // The corner then lies 0.9 of a cell up, where a small rounding error can't move it into
        // another cell.
        bottom = (std::floor(bottom / settings_.CellHeight) - kFloorBelowGrid) * settings_.CellHeight;

        const int side = NavTile::kCells + 2 * margin_;
        const float cell = settings_.CellSize;
        const float low[] = {(input_.X * NavTile::kCells - margin_) * cell, bottom,
                             (input_.Z * NavTile::kCells - margin_) * cell};
        const float high[] = {low[0] + side * cell, top + settings_.CellHeight, low[2] + side * cell};
        Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&context_, *field, side, side, low, high, cell, settings_.CellHeight));
        return field;
    }

    Owned<rcHeightfield> Voxelise() {
        Owned<rcHeightfield> field = CreateField();
        const float minUpward = std::cos(ToRadians(settings_.MaxSlope));
        for (const auto* triangle : input_.Triangles) {
            const auto& [a, b, c] = triangle->Corners;
            // The absolute value makes the winding irrelevant. A limit of 45 degrees asks for
            // about 0.707: a 30 degree slope has 0.866 and passes, a 60 degree one has 0.5 and is
            // blocked, yet still voxelised as an obstacle.
            const bool level = std::abs(Cross(b - a, c - a).Normalized().y) >= minUpward;
            const auto area = static_cast<unsigned char>(level ? triangle->Area : NavArea::Blocked);
            Require(RasteriseTriangle(triangle->Corners, area, step_, *field, context_));
        }
        // Must come first: it makes low obstacles walkable again, which would undo what the next
        // two filters rule out.
        rcFilterLowHangingWalkableObstacles(&context_, step_, *field);
        rcFilterLedgeSpans(&context_, headroom_, step_, *field);
        rcFilterWalkableLowHeightSpans(&context_, headroom_, *field);
        return field;
    }

    Owned<rcCompactHeightfield> FindFloorSpace(rcHeightfield& solid) {
        Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        Require(rcBuildCompactHeightfield(&context_, headroom_, step_, solid, *open));
        // Later volumes overwrite earlier ones where they overlap, but space with the null area
        // stays closed. Starting a cell below the base catches floors that lie slightly under it.
        for (const auto* volume : input_.Volumes) {
            MarkFootprint(volume->Base, volume->Base[0].y - settings_.CellHeight, volume->Top,
                          static_cast<unsigned char>(volume->Area), *open);
        }
        // Eroding after the volumes are marked keeps the agent's radius clear of space they closed
        // too.
        Require(rcErodeWalkableArea(&context_, settings_.RadiusCells(), *open));
        return open;
    }

    std::vector<std::uint8_t> Pack(const rcCompactHeightfield& open, const rcHeightfieldLayer& layer, int index) const {
        dtTileCacheLayerHeader header;
        std::fill_n(reinterpret_cast<unsigned char*>(&header), sizeof header, 0);  // its padding goes into the file
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = input_.X;
        header.ty = input_.Z;
        header.tlayer = index;
        // The floor's bounds, worked out as the library does but without the fused multiply-adds that some of its
        // builds use, which change their last bits: the file is then the same from every machine.
        const float border = margin_ * open.cs;
        header.bmin[0] = open.bmin[0] + border;
        // Layer heights count cells from the field's bottom: with a bottom of 0.775, cells of 0.25
        // and an `hmin` of 1, the floor starts at 1.025.
        header.bmin[1] = open.bmin[1] + layer.hmin * open.ch;
        header.bmin[2] = open.bmin[2] + border;
        header.bmax[0] = open.bmax[0] - border;
        header.bmax[1] = open.bmin[1] + layer.hmax * open.ch;
        header.bmax[2] = open.bmax[2] - border;
        // The header keeps these in single bytes, so `kCells` can't exceed 255 without wrapping.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);

        FloorCodec codec;
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtStatusSucceed(
            dtBuildTileCacheLayer(&codec, &header, layer.heights, layer.areas, layer.cons, &data, &size)));
        // Detour allocated the buffer, so `dtFree` must release it, once the bytes are copied out.
        const std::unique_ptr<unsigned char, void (*)(void*)> owner(data, dtFree);
        return {data, data + size};
    }

    // Both are references, so they must outlive the baker.
    const TileInput& input_;
    const NavSettings& settings_;
    const int margin_;    ///< cells
    const int headroom_;  ///< cells
    const int step_;      ///< cells
    // False turns off Recast's logging and timers.
    rcContext context_{false};
};

}  // namespace

std::vector<std::vector<std::uint8_t>> BakeFloors(const TileInput& input, const NavSettings& settings) {
    return TileBaker(input, settings).Bake();
}

}  // namespace engine::detail
