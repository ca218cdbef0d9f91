#pragma once

#include "game/prelude.h"

namespace game {

/// A colour that widgets share, so that changing the asset recolours them all.
class PaletteColor : public Asset {
public:
    Color color;

    static void Describe(Description<PaletteColor>& type);
};

}  // namespace game
