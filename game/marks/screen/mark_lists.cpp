/*
 * Registers the preset fields for reflection under fixed names. Lookup by type lives in the header
 * and takes the first match, so of two presets with the same `markType` the later one is not found
 * that way.
 */
#include "game/marks/screen/mark_lists.h"

#include "engine/reflect/description.h"
#include "engine/ui/sprite.h"

namespace game {

ENGINE_TYPE(MarkListBase);
ENGINE_TYPE(ArrowListBase);

void MarkDetails::Describe(Description<MarkDetails>& type) {
    type.Field("markType", &MarkDetails::markType)
        .Field("icon", &MarkDetails::icon)
        .Field("color", &MarkDetails::color)
        .Field("scale", &MarkDetails::scale)
        .Field("offset", &MarkDetails::offset)
        .Field("hideDistance", &MarkDetails::hideDistance);
}

void ArrowDetails::Describe(Description<ArrowDetails>& type) {
    type.Field("markType", &ArrowDetails::markType)
        .Field("color", &ArrowDetails::color)
        .Field("hideDistance", &ArrowDetails::hideDistance);
}

}  // namespace game
