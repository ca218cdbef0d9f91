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
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    std::string_view Take(std::size_t count) {
        if (count > rest_.size()) throw InputError("The navigation mesh is cut short");
        const auto taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

private:
    std::string_view rest_;
};

std::uint64_t Checksum(std::string_view bytes) {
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

std::string NavTiles::Encode() const {
    std::string bytes;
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

NavTiles NavTiles::Decode(std::string_view bytes) {
    Reader reader(bytes);
    if (reader.Read<std::array<char, 8>>() != kFormatTag) throw InputError("Not a navigation mesh of this version");
    const std::size_t hashStart = bytes.size() - sizeof(std::uint64_t);
    if (Reader(bytes.substr(hashStart)).Read<std::uint64_t>() != Checksum(bytes.substr(0, hashStart))) {
        throw InputError("The navigation mesh is damaged");
    }

    NavTiles result{reader.Read<NavSettings>()};
    if (!result.Settings.IsValid()) throw InputError("The navigation mesh has impossible settings");
    const auto tileCount = reader.Read<std::uint32_t>();
    for (std::uint32_t i = 0; i < tileCount; ++i) result.Tiles.push_back(ReadTile(reader));
    return result;
}

}  // namespace engine
