#pragma once

#include <vector>

#include "game/kit/palette_color.h"

namespace game {

/// The parts of a panel that a colour pack can colour.
enum class CUIElementType {
    AdditionalElement = -1,
    Background,
    Mask,
    Texture,
    Gradient,
    Contour,
    Text,
    TextBackground,
    Slider,
    SliderBackground,
    SliderHandle,
    Icon,
    IconBackground,
    AlternativeText,
    AlternativeTextBackground,
    AlternativeIcon,
    AlternativeIconBackground,
};

/// Something that belongs to one kind of part.
struct RelatedEntity {
    CUIElementType type = CUIElementType::Background;

    static void Describe(Description<RelatedEntity>& type);
};

/// The colour of one kind of part.
struct RelatedColor : RelatedEntity {
    Ref<PaletteColor> paletteColor;

    static void Describe(Description<RelatedColor>& type);
};

/// A set of colours for a panel, which inherits those that it does not name.
class ColorsPack : public Asset {
public:
    Ref<ColorsPack> ancestor;
    std::vector<RelatedColor> colors;

    /// Its own colours, then the inherited ones. Throws on a repeated type or a cycle of ancestors.
    std::vector<RelatedColor> Colors() const;

    static void Describe(Description<ColorsPack>& type);
};

}  // namespace game
