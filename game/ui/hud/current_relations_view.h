#pragma once

#include <vector>

#include "game/core/globals/faction.h"
#include "game/kit/palette_color.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class RelationManager;

/// The wanted stars: a row of images that light up as the player's relation with a faction sinks.
class CurrentRelationsView : public Component {
public:
    struct RelationImage {
        Ref<engine::Image> image;
        float relation = 0;  ///< lit below this
        Ref<PaletteColor> color;

        static void Describe(Description<RelationImage>& type);
    };

    Ref<RelationManager> m_RelationManager;
    Faction m_ObservedFaction = Faction::Police;
    Ref<PaletteColor> m_NormalColor;
    std::vector<RelationImage> m_RelationViews;

    static void Describe(Description<CurrentRelationsView>& type);

private:
    void OnEnable() override { Refresh(); }
    /// On the HUD it stays enabled while the relation changes.
    void OnFrame() override { Refresh(); }

    void Refresh();
};

}  // namespace game
