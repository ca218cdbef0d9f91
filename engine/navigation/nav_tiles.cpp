/*
 * Turns a baked navigation mesh into bytes and back, and tells which bake settings are usable.
 * Encode and Decode go through the same fields in the same order, ReadTile taking the part for one
 * tile, so a change to one side needs the same change to the other. Decode tests the tag, then the
 * hash, then the settings, and reads tiles only after that.
 */
#include "engine/navigation/nav_tiles.h"

#include "engine/base/byte_hash.h"
#include "engine/base/bytes.h"
#include "engine/math/scalar.h"
#include "engine/navigation/detail/floor_codec.h"

namespace engine {
namespace {

/// The file is this tag, the settings, the tiles, and a hash of all that.
constexpr std::array<char, 8> kFormatTag{'U', 'P', 'N', 'A', 'V', '0', '0', '1'};

constexpr int kMarginBeyondRadius = 3;  ///< cells, for the walls that erosion by the radius must see
constexpr int kMostFloorCells = 255;    ///< along a side of a packed floor, which stores it in a byte

NavTile ReadTile(ByteReader& reader) {
    // The braces make the reads run from left to right, in the order in which Encode wrote X, Z
    // and the hash.
    NavTile tile{reader.Read<std::int32_t>(), reader.Read<std::int32_t>(), reader.Read<std::uint64_t>()};
    const int floorCount = reader.Read<std::uint8_t>();
    for (int i = 0; i < floorCount; ++i) {
        const auto floor = reader.Take(reader.Read<std::uint32_t>());
        tile.Floors.emplace_back(floor.begin(), floor.end());
        // The count is a byte and could say up to 255, so the limit is tested for each floor as it
        // is read.
        if (i >= NavTile::kMaxFloors || !detail::IsSoundFloor(tile, i)) {
            throw InputError("Tile ({}, {}) of the navigation mesh is damaged", tile.X, tile.Z);
        }
    }
    return tile;
}

}  // namespace

int NavSettings::RadiusCells() const {
    // Rounds up, so that the clearance is never less than asked: 0.6 m in cells of 0.25 m is 2.4,
    // which gives 3.
    return CeilToInt(AgentRadius / CellSize);
}

int NavSettings::MarginCells() const {
    return RadiusCells() + kMarginBeyondRadius;
}

// CellSize is tested first, so MarginCells never divides by zero here. NaN fails each comparison.
// The defaults give a radius of 2 cells and a margin of 5, so a side has 96 + 10 = 106 cells.
bool NavSettings::IsValid() const {
    const auto within = [](float value, float low, float high) { return value >= low && value <= high; };
    return within(CellSize, 0.05f, 2) && within(CellHeight, 0.02f, 1) && within(AgentRadius, 0, 5) &&
           within(AgentHeight, 3 * CellHeight, 10) && within(MaxStep, 0, AgentHeight) && within(MaxSlope, 0, 89) &&
           NavTile::kCells + 2 * MarginCells() <= kMostFloorCells;
}

std::string NavTiles::Encode() const {
    std::string bytes;
    AppendBytes(bytes, kFormatTag);
    AppendBytes(bytes, Settings);
    AppendBytes(bytes, static_cast<std::uint32_t>(Tiles.size()));
    for (const NavTile& tile : Tiles) {
        AppendBytes(bytes, tile.X);
        AppendBytes(bytes, tile.Z);
        AppendBytes(bytes, tile.InputHash);
        AppendBytes(bytes, static_cast<std::uint8_t>(tile.Floors.size()));
        for (const auto& floor : tile.Floors) {
            AppendBytes(bytes, static_cast<std::uint32_t>(floor.size()));
            bytes.insert(bytes.end(), floor.begin(), floor.end());
        }
    }
    // The hash is worked out before it is appended, so it covers all bytes but its own.
    AppendBytes(bytes, ByteHash::Of(bytes));
    return bytes;
}

NavTiles NavTiles::Decode(std::string_view bytes) {
    ByteReader reader(bytes);
    if (reader.Read<std::array<char, 8>>() != kFormatTag) throw InputError("Not a navigation mesh of this version");
    const std::size_t hashStart = bytes.size() - sizeof(std::uint64_t);
    if (ByteReader(bytes.substr(hashStart)).Read<std::uint64_t>() != ByteHash::Of(bytes.substr(0, hashStart))) {
        throw InputError("The navigation mesh is damaged");
    }

    NavTiles result{reader.Read<NavSettings>()};
    if (!result.Settings.IsValid()) throw InputError("The navigation mesh has impossible settings");
    const auto tileCount = reader.Read<std::uint32_t>();
    for (std::uint32_t i = 0; i < tileCount; ++i) result.Tiles.push_back(ReadTile(reader));
    return result;
}

}  // namespace engine
