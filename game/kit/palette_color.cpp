/*
 * Describes the one colour that a palette asset holds for its users.
 */
#include "game/kit/palette_color.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(PaletteColor);

void PaletteColor::Describe(Description<PaletteColor>& type) {
    type.Field("color", &PaletteColor::color);
}

}  // namespace game
