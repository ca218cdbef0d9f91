/*
 * Resolves the colours of a pack by walking from it up through its ancestors, where the pack
 * nearest to the start decides each type.
 */
#include "game/kit/colors_pack.h"

#include <set>

#include "engine/reflect/description.h"

namespace game {

void RelatedEntity::Describe(Description<RelatedEntity>& type) {
    type.Field("type", &RelatedEntity::type);
}

void RelatedColor::Describe(Description<RelatedColor>& type) {
    type.Extends<RelatedEntity>().Field("paletteColor", &RelatedColor::paletteColor);
}

ENGINE_TYPE(ColorsPack);

void ColorsPack::Describe(Description<ColorsPack>& type) {
    type.Field("ancestor", &ColorsPack::ancestor).Field("colors", &ColorsPack::colors);
}

std::vector<RelatedColor> ColorsPack::Colors() const {
    std::vector<RelatedColor> resolved;
    std::set<CUIElementType> resolvedTypes;
    std::vector<const ColorsPack*> visited;
    for (const ColorsPack* pack = this; pack; pack = pack->ancestor.Get()) {
        if (!engine::AddUnique(visited, pack)) throw engine::Error("{} is its own ancestor", pack->Label());
        // Starts afresh for each pack: a type repeated within one pack is an error, while the same
        // type in an ancestor is merely overridden.
        std::set<CUIElementType> ownTypes;
        for (const RelatedColor& entry : pack->colors) {
            if (!ownTypes.insert(entry.type).second) {
                throw engine::Error("{} has two colours for {}", pack->Label(), engine::EnumName(entry.type));
            }
            // If this pack has Text and its ancestor has Text and Icon, the result is this pack's
            // Text, then the ancestor's Icon.
            if (resolvedTypes.insert(entry.type).second) resolved.push_back(entry);
        }
    }
    return resolved;
}

}  // namespace game
