/*
 * Colours each image by comparing the player's one relation value with that image's own threshold,
 * on enabling and again each frame. The images do not depend on one another, so their order in the
 * list does not matter here.
 */
#include "game/ui/hud/current_relations_view.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "game/actors/factions/relation_manager.h"

namespace game {

void CurrentRelationsView::RelationImage::Describe(Description<RelationImage>& type) {
    type.Field("image", &RelationImage::image)
        .Field("relation", &RelationImage::relation)
        .Field("color", &RelationImage::color);
}

ENGINE_TYPE(CurrentRelationsView);

void CurrentRelationsView::Describe(Description<CurrentRelationsView>& type) {
    type.Field("m_RelationManager", &CurrentRelationsView::m_RelationManager)
        .Field("m_ObservedFaction", &CurrentRelationsView::m_ObservedFaction)
        .Field("m_NormalColor", &CurrentRelationsView::m_NormalColor)
        .Field("m_RelationViews", &CurrentRelationsView::m_RelationViews);
}

void CurrentRelationsView::Refresh() {
    const float relation = m_RelationManager->GetPlayerRelations(m_ObservedFaction).RelationValue;
    for (const RelationImage& view : m_RelationViews) {
        // With thresholds of -2 and -5, a relation of -3 lights the first image and leaves the
        // second normal. A relation equal to a threshold does not light its image.
        view.image->Color = (relation < view.relation ? view.color : m_NormalColor)->color;
    }
}

}  // namespace game
