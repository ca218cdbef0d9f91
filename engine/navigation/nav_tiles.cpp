#include "engine/navigation/nav_tiles.h"

#include <bit>
#include <cstring>

#include "engine/base/error.h"
#include "engine/navigation/detail/byte_hash.h"
#include "engine/navigation/detail/floor_codec.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "the file holds numbers as they lie in memory");

/// The file is this tag, the settings, the tiles, and a hash of all that.
constexpr std::array<char, 8> kFormatTag{'U', 'P', 'N', 'A', 'V', '0', '0', '1'};

template <class T>
void Append(std::vector<std::uint8_t>& bytes, const T& value) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
}

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    std::span<const std::uint8_t> Take(std::size_t count) {
        if (count > rest_.size()) throw InputError("The navigation mesh is cut short");
        const auto taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

private:
    std::span<const std::uint8_t> rest_;
};

std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
    detail::ByteHash hash;
    hash.AddBytes(bytes);
    return hash.Value();
}

NavTile ReadTile(Reader& reader) {
    NavTile tile{reader.Read<std::int32_t>(), reader.Read<std::int32_t>(), reader.Read<std::uint64_t>()};
    const int floorCount = reader.Read<std::uint8_t>();
    for (int i = 0; i < floorCount; ++i) {
        const auto floor = reader.Take(reader.Read<std::uint32_t>());
        tile.Floors.emplace_back(floor.begin(), floor.end());
        if (i >= NavTile::kMaxFloors || !detail::IsSoundFloor(tile, i)) {
            throw InputError("Tile ({}, {}) of the navigation mesh is damaged", tile.X, tile.Z);
        }
    }
    return tile;
}

}  // namespace

bool NavSettings::IsValid() const {
    const auto within = [](float value, float low, float high) { return value >= low && value <= high; };
    return within(CellSize, 0.05f, 2) && within(CellHeight, 0.02f, 1) && within(AgentRadius, 0, 5) &&
           within(AgentHeight, 3 * CellHeight, 10) && within(MaxStep, 0, AgentHeight) && within(MaxSlope, 0, 89);
}

std::vector<std::uint8_t> NavTiles::Encode() const {
    std::vector<std::uint8_t> bytes;
    Append(bytes, kFormatTag);
    Append(bytes, Settings);
    Append(bytes, static_cast<std::uint32_t>(Tiles.size()));
    for (const NavTile& tile : Tiles) {
        Append(bytes, tile.X);
        Append(bytes, tile.Z);
        Append(bytes, tile.InputHash);
        Append(bytes, static_cast<std::uint8_t>(tile.Floors.size()));
        for (const auto& floor : tile.Floors) {
            Append(bytes, static_cast<std::uint32_t>(floor.size()));
            bytes.insert(bytes.end(), floor.begin(), floor.end());
        }
    }
    Append(bytes, Checksum(bytes));
    return bytes;
}

NavTiles NavTiles::Decode(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    if (reader.Read<std::array<char, 8>>() != kFormatTag) throw InputError("Not a navigation mesh of this version");
    constexpr std::size_t kHashSize = sizeof(std::uint64_t);
    if (Reader(bytes.last(kHashSize)).Read<std::uint64_t>() != Checksum(bytes.first(bytes.size() - kHashSize))) {
        throw InputError("The navigation mesh is damaged");
    }

    NavTiles result{reader.Read<NavSettings>()};
    if (!result.Settings.IsValid()) throw InputError("The navigation mesh has impossible settings");
    const auto tileCount = reader.Read<std::uint32_t>();
    for (std::uint32_t i = 0; i < tileCount; ++i) result.Tiles.push_back(ReadTile(reader));
    return result;
}

}  // namespace engine
