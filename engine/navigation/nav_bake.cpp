/*
 * Splits the geometry into square tiles and bakes them in parallel, copying an earlier tile where
 * the hash of its input matches. SortIntoTiles gathers what each tile needs and HashOf digests it
 * together with the settings. The inputs hold pointers into the geometry, which therefore has to
 * stay unchanged until the bake is done.
 */
#include "engine/navigation/nav_bake.h"

#include "engine/base/byte_hash.h"
#include "engine/base/error.h"
#include "engine/base/workers.h"
#include "engine/math/scalar.h"
#include "engine/navigation/detail/tile_baker.h"

namespace engine {
namespace {

using detail::TileInput;
using TileKey = std::pair<int, int>;

constexpr std::size_t kMaxTiles = 16'384;

template <class Visit>
void ForEachTileUnder(std::span<const Vec3> points, const NavSettings& settings, Visit visit) {
    // The margin hands a triangle to neighbouring tiles too. With tiles 16 m wide and a 1 m
    // margin, one spanning x 15.2 to 15.8 covers 14.2 to 16.8, so tiles 0 and 1 both get it.
    const float margin = static_cast<float>(settings.MarginCells()) * settings.CellSize;
    const auto tileOf = [&](float metres) { return FloorToInt(metres / (NavTile::kCells * settings.CellSize)); };
    const auto [west, east] = std::ranges::minmax(points, {}, &Vec3::x);
    const auto [south, north] = std::ranges::minmax(points, {}, &Vec3::z);
    for (int x = tileOf(west.x - margin); x <= tileOf(east.x + margin); ++x) {
        for (int z = tileOf(south.z - margin); z <= tileOf(north.z + margin); ++z) visit(TileKey{x, z});
    }
}

std::vector<TileInput> SortIntoTiles(const NavGeometry& geometry, const NavSettings& settings) {
    std::map<TileKey, TileInput> tiles;
    for (const auto& triangle : geometry.Triangles()) {
        ForEachTileUnder(triangle.Corners, settings, [&](TileKey key) {
            tiles.try_emplace(key, TileInput{key.first, key.second}).first->second.Triangles.push_back(&triangle);
            // Checked inside the visit, so that a single huge triangle is stopped before it fills
            // memory with tiles.
            if (tiles.size() > kMaxTiles) throw Error("The navigation geometry covers over {} tiles", kMaxTiles);
        });
    }
    for (const auto& volume : geometry.Volumes()) {
        ForEachTileUnder(volume.Base, settings, [&](TileKey key) {
            // A volume creates no tile of its own, which is why the triangles have to be sorted
            // first.
            if (const auto tile = tiles.find(key); tile != tiles.end()) tile->second.Volumes.push_back(&volume);
        });
    }

    std::vector<TileInput> inputs;
    // The map's order, by x and then z, makes the order of the result repeatable.
    for (auto& [key, input] : tiles) inputs.push_back(std::move(input));
    return inputs;
}

// Order counts: the same triangles added in another sequence may hash differently and be baked
// again.
std::uint64_t HashOf(const TileInput& input, const NavSettings& settings) {
    ByteHash hash;
    hash.Add(settings);
    hash.Add(input.X);
    hash.Add(input.Z);
    for (const auto* triangle : input.Triangles) {
        hash.Add(triangle->Corners);
        hash.Add(triangle->Area);
    }
    for (const auto* volume : input.Volumes) {
        hash.Add(volume->Base);
        hash.Add(volume->Top);
        hash.Add(volume->Area);
    }
    return hash.Value();
}

}  // namespace

NavTiles BakeNavTiles(const NavGeometry& geometry, const NavSettings& settings, const NavTiles& earlier) {
    if (!settings.IsValid()) throw Error("Impossible navigation settings");

    std::map<std::uint64_t, const NavTile*> baked;
    for (const NavTile& tile : earlier.Tiles) baked[tile.InputHash] = &tile;

    const std::vector<TileInput> inputs = SortIntoTiles(geometry, settings);
    // Sized beforehand, so that each worker writes to its own element and needs no lock.
    NavTiles result{settings, std::vector<NavTile>(inputs.size())};
    Workers::ForEach(inputs.size(), [&](std::size_t index) {
        const TileInput& input = inputs[index];
        const std::uint64_t hash = HashOf(input, settings);
        const auto same = baked.find(hash);
        result.Tiles[index] =
            same != baked.end() ? *same->second : NavTile{input.X, input.Z, hash, detail::BakeFloors(input, settings)};
    });
    return result;
}

}  // namespace engine
