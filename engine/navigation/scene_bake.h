// Baking a navigation mesh from a scene. It works in edit mode.
#pragma once

#include <string>

#include "engine/navigation/nav_bake.h"
#include "engine/scene/layers.h"

namespace engine {

class Scene;

/// The scene's solid colliders on those layers that no body carries, and its marked triggers on any layer. Objects
/// that are switched off count too, since a streamed world is saved that way.
NavGeometry GatherNavGeometry(const Scene& scene, LayerMask layers);

/// Bakes only the tiles that differ from those in the cache file, and leaves the result there for the next time. A
/// cache that is damaged, or cannot be written, only costs time. The file's name takes the baker's revision, so that
/// a cache that an earlier baker wrote is not read.
NavTiles BakeNavTilesCached(const NavGeometry& geometry, const std::string& cacheName,
                            const NavSettings& settings = {});

}  // namespace engine
