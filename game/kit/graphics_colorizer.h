#pragma once

#include "game/kit/colors_pack.h"

namespace engine {
class Graphic;
}  // namespace engine

namespace game {

/// A graphic that is one kind of part.
struct RelatedGraphic : RelatedEntity {
    Ref<engine::Graphic> graphic;

    bool IsEmpty() const { return !graphic; }

    static void Describe(Description<RelatedGraphic>& type);
};

/// Colours the graphics of a panel from a pack.
class GraphicsColorizer : public Component {
public:
    Ref<ColorsPack> defaultColors;
    std::vector<RelatedGraphic> graphic;

    void SetColors(Ref<ColorsPack> pack);
    void SetDefaultColors() { SetColors(defaultColors); }

    static void Describe(Description<GraphicsColorizer>& type);
};

}  // namespace game
