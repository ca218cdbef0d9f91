// The city's two route graphs, baked from its street plan.
#pragma once

#include "game/world/roads/road_map.h"

namespace sample {

game::RoadMap& CarRoadMap();
game::RoadMap& PavementMap();

}  // namespace sample
