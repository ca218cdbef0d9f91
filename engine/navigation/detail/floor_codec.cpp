/*
 * Packs a floor's grids as pairs of run length and value, and checks a stored floor before it is
 * used. The checks go from cheap to costly: size, header, place, then the unpacked grids, whose
 * areas and links are read only once the length is known to be exact.
 */
#include "engine/navigation/detail/floor_codec.h"

#include <algorithm>
#include <cstring>

#include "engine/base/bytes.h"
#include "engine/navigation/nav_area.h"

namespace engine::detail {
namespace {

// A run's length is stored in one byte.
constexpr int kLongestRun = 255;
constexpr int kSide = NavTile::kCells;
constexpr int kGridSize = kSide * kSide;

bool IsSoundHeader(const dtTileCacheLayerHeader& header) {
    const auto finite = [](float value) { return std::isfinite(value); };
    return header.magic == DT_TILECACHE_MAGIC && header.version == DT_TILECACHE_VERSION && header.width == kSide &&
           header.height == kSide && std::ranges::all_of(header.bmin, finite) &&
           std::ranges::all_of(header.bmax, finite);
}

/// The low four bits of a cell link it to its neighbours at -x, +z, +x and -z.
bool LinksStayInside(const unsigned char* links) {
    for (int i = 0; i < kSide; ++i) {
        // Cells lie row by row, so these are the edges at x = 0, last z, last x and z = 0; a link
        // out of one would lead outside the grid.
        if ((links[i * kSide] & 1) || (links[kGridSize - kSide + i] & 2) || (links[i * kSide + kSide - 1] & 4) ||
            (links[i] & 8)) {
            return false;
        }
    }
    return true;
}

/// A plain loop, which the compiler can run over many cells at a time, as it cannot a search for the largest; every
/// floor of the city is checked at load.
unsigned char Highest(std::span<const unsigned char, kGridSize> cells) {
    unsigned char highest = 0;
    for (const unsigned char cell : cells) highest = std::max(highest, cell);
    return highest;
}

}  // namespace

dtStatus FloorCodec::compress(const unsigned char* plain, int size, unsigned char* packed, int capacity,
                              int* packedSize) {
    int written = 0;
    for (int read = 0; read < size;) {
        // 7 7 7 2 is packed as 3 7 1 2. With no equal neighbours the output is twice the input,
        // the bound that maxCompressedSize gives.
        int run = 1;
        while (run < kLongestRun && read + run < size && plain[read + run] == plain[read]) ++run;
        if (written + 2 > capacity) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        packed[written++] = static_cast<unsigned char>(run);
        packed[written++] = plain[read];
        read += run;
    }
    *packedSize = written;
    return DT_SUCCESS;
}

dtStatus FloorCodec::decompress(const unsigned char* packed, int size, unsigned char* plain, int capacity,
                                int* plainSize) {
    int written = 0;
    // A last byte without a partner is left unread.
    for (int read = 0; read + 1 < size; read += 2) {
        const int run = packed[read];
        // Tested before the write, so a bad run length cannot pass the end of the output.
        if (written + run > capacity) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memset(plain + written, packed[read + 1], run);
        written += run;
    }
    *plainSize = written;
    return DT_SUCCESS;
}

bool IsSoundFloor(const NavTile& tile, int index) {
    const std::vector<std::uint8_t>& bytes = tile.Floors[index];
    if (bytes.size() < sizeof(dtTileCacheLayerHeader)) return false;
    const auto header = LoadBytes<dtTileCacheLayerHeader>(bytes.data());
    static_assert(sizeof header % 4 == 0, "the grids follow the header at a multiple of four");
    // A floor must name the tile and layer it is filed under.
    if (!IsSoundHeader(header) || header.tx != tile.X || header.ty != tile.Z || header.tlayer != index) return false;

    std::array<unsigned char, 3 * kGridSize> grids;  // heights, areas, links
    int size = 0;
    const dtStatus status =
        FloorCodec().decompress(bytes.data() + sizeof header, static_cast<int>(bytes.size() - sizeof header),
                                grids.data(), grids.size(), &size);
    // Too much data has already failed for want of room; too little would leave the end of the
    // uninitialised grids to be read.
    if (dtStatusFailed(status) || size != std::ssize(grids)) return false;

    const std::span<const unsigned char, kGridSize> areas(grids.data() + kGridSize, kGridSize);
    return Highest(areas) <= static_cast<int>(NavArea::Water) && LinksStayInside(&grids[2 * kGridSize]);
}

}  // namespace engine::detail
