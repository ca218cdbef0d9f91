/*
 * Makes the component type of the map's legend known to the engine.
 */
#include "game/marks/map/map_legend_manager.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(MapLegendManager);

}  // namespace game
