/*
 * Translates between a numeric relation value and the three relation kinds, and finds the partner
 * in a pair of factions. The thresholds in the header drive both directions of the translation.
 */
#include "game/actors/factions/relation_rows.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(PlayerRelationsList);
ENGINE_TYPE(NpcRelationsList);

void PlayerRelations::Describe(Description<PlayerRelations>& type) {
    type.Field("NpcFaction", &PlayerRelations::NpcFaction).Field("RelationValue", &PlayerRelations::RelationValue);
}

Relations PlayerRelations::CurrentRelations() const {
    // Both thresholds are inclusive: -10 is hostile, 10 is friendly, and 9.9 is still neutral.
    if (RelationValue <= HostileRelationsTreshold) return Relations::Hostile;
    return RelationValue >= FriendlyRelationsTreshold ? Relations::Friendly : Relations::Neutral;
}

// Lands on the threshold itself, so CurrentRelations gives back the same kind. Any finer standing
// is lost: -25 set to Hostile becomes -10.
void PlayerRelations::SetCurrentRelations(Relations relations) {
    switch (relations) {
        case Relations::Friendly: RelationValue = FriendlyRelationsTreshold; break;
        case Relations::Neutral: RelationValue = 0; break;
        case Relations::Hostile: RelationValue = HostileRelationsTreshold; break;
    }
}

void NpcRelations::Describe(Description<NpcRelations>& type) {
    type.Field("FirstFaction", &NpcRelations::FirstFaction)
        .Field("SecondFaction", &NpcRelations::SecondFaction)
        .Field("TheirRelations", &NpcRelations::TheirRelations);
}

Faction NpcRelations::OtherThan(Faction faction) const {
    if (faction == FirstFaction) return SecondFaction;
    return faction == SecondFaction ? FirstFaction : Faction::NoneFaction;
}

}  // namespace game
