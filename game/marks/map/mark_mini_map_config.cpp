/*
 * Describes the fields of the map mark preset to the engine's reflection, by name, so that content
 * can fill them.
 */
#include "game/marks/map/mark_mini_map_config.h"

#include "engine/reflect/description.h"
#include "engine/ui/sprite.h"

namespace game {

ENGINE_TYPE(MarkMiniMapConfig);

void MarkMiniMapConfig::Describe(Description<MarkMiniMapConfig>& type) {
    // The names follow this class's own members. MarkForMiniMap describes similar settings under
    // other names, such as "IconImage" for "icon" and "Color" for "iconColor", so data for one
    // does not fit the other.
    type.Field("icon", &MarkMiniMapConfig::icon)
        .Field("arrowIcon", &MarkMiniMapConfig::arrowIcon)
        .Field("rotateArrow", &MarkMiniMapConfig::rotateArrow)
        .Field("fullMapArrow", &MarkMiniMapConfig::fullMapArrow)
        .Field("notFullMapVisibleRange", &MarkMiniMapConfig::notFullMapVisibleRange)
        .Field("iconColor", &MarkMiniMapConfig::iconColor)
        .Field("iconScale", &MarkMiniMapConfig::iconScale)
        .Field("arrowScale", &MarkMiniMapConfig::arrowScale)
        .Field("sortLayer", &MarkMiniMapConfig::sortLayer)
        .Field("highLight", &MarkMiniMapConfig::highLight)
        .Field("highLightScale", &MarkMiniMapConfig::highLightScale)
        .Field("scaleCounterReduction", &MarkMiniMapConfig::scaleCounterReduction);
}

}  // namespace game
