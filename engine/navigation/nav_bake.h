#pragma once

#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_tiles.h"

namespace engine {

/// Raise it whenever the baker comes to make other tiles from the same input, so that caches of the old tiles are not
/// taken for new ones.
inline constexpr int kNavBakerRevision = 3;

/// Bakes the tiles that the geometry touches, on every processor. A tile of `earlier` whose input has not changed is
/// taken as it is. The result depends on neither that nor the threads.
NavTiles BakeNavTiles(const NavGeometry& geometry, const NavSettings& settings = {}, const NavTiles& earlier = {});

}  // namespace engine
