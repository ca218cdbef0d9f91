/*
 * Matches the resolved colours of a pack with the panel's graphics by part type. Several graphics
 * may share a type and all get its colour; graphics whose type the pack lacks keep theirs.
 */
#include "game/kit/graphics_colorizer.h"

#include "engine/reflect/description.h"
#include "engine/ui/graphic.h"

namespace game {

void RelatedGraphic::Describe(Description<RelatedGraphic>& type) {
    type.Extends<RelatedEntity>().Field("graphic", &RelatedGraphic::graphic);
}

ENGINE_TYPE(GraphicsColorizer);

void GraphicsColorizer::Describe(Description<GraphicsColorizer>& type) {
    type.Field("defaultColors", &GraphicsColorizer::defaultColors)
        .Field("graphic", &GraphicsColorizer::graphic)
        .Method("SetColors", &GraphicsColorizer::SetColors)
        .Method("SetDefaultColors", &GraphicsColorizer::SetDefaultColors);
}

void GraphicsColorizer::SetColors(Ref<ColorsPack> pack) {
    if (!pack) return;
    // The whole chain of packs is resolved before the first graphic changes, so a pack that throws
    // leaves the panel as it was.
    for (const RelatedColor& color : pack->Colors()) {
        for (const RelatedGraphic& entry : graphic) {
            if (entry.type != color.type) continue;
            if (entry.IsEmpty()) {
                Log::Error("Graphic is empty.");
            } else {
                entry.graphic->Color = color.paletteColor->color;
            }
        }
    }
}

}  // namespace game
