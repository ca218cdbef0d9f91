// Trees and other plants. Each stands on `foot`, and takes its shape from the site's random stream.
#pragma once

#include "sample/city/parts/site.h"

namespace sample {

/// A broad-leaved tree about 6 m high at size 1; a few are in blossom.
void AddTree(Site& site, Vec3 foot, float size = 1);
void AddPine(Site& site, Vec3 foot, float size = 1);
void AddPalm(Site& site, Vec3 foot);
void AddBush(Site& site, Vec3 foot, float radius);
/// A round bed of flowers.
void AddFlowers(Site& site, Vec3 foot, float radius);
/// Grass in mown stripes, just above the paving.
void AddLawn(Site& site, Vec3 centre, Vec2 size);

}  // namespace sample
