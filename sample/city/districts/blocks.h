// What fills an ordinary block. The site's origin is the block's centre, at pavement height.
#pragma once

#include "sample/city/parts/site.h"
#include "sample/city/street_plan.h"

namespace sample {

/// From a block's centre to the inner edge of its pavement.
inline constexpr float kLotHalf = street_plan::kBlockPitch / 2 - street_plan::kKerbOffset - street_plan::kPavementWidth;

void BuildTerraces(Site& site);
void BuildOffices(Site& site);
void BuildSkyscraper(Site& site);
void BuildWarehouses(Site& site);
void BuildPark(Site& site);

}  // namespace sample
