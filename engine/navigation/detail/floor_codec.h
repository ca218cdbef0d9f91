#pragma once

#include <cstdint>
#include <span>

#include <recastnavigation/DetourTileCacheBuilder.h>

#include "engine/navigation/nav_tiles.h"

namespace engine::detail {

/// Run-length coding of a floor's grids, which in a city are mostly flat.
class FloorCodec final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(int size) override { return 2 * size; }
    dtStatus compress(const unsigned char* plain, int size, unsigned char* packed, int capacity,
                      int* packedSize) override;
    dtStatus decompress(const unsigned char* packed, int size, unsigned char* plain, int capacity,
                        int* plainSize) override;
};

/// Whether a tile's floor can be handed to Detour, which trusts its sizes and follows its links unchecked.
bool IsSoundFloor(const NavTile& tile, int index);

}  // namespace engine::detail
