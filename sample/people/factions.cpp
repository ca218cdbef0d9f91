/*
 * Sets up who is friend or foe at the start. One relations asset holds two lists of starting
 * values and two more that begin empty. The manager component is handed that asset and the shared
 * change event, so whoever asks the accessors for them meets the same objects that the manager
 * works with.
 */
#include "sample/people/factions.h"

#include "game/actors/factions/factions_manager.h"
#include "game/actors/factions/relation_manager.h"

namespace sample {
namespace {

template <class List>
List& ListAsset(const std::string& name, const decltype(List::m_Details)& rows = {}) {
    return SharedAsset<List>("Factions/" + name, [&](List& list) { list.m_Details = rows; });
}

// A pair without a row, such as gang and civilian, gets no relation from here. The gang starts
// exactly at the hostile threshold towards the player, so moving that threshold moves its start
// too.
void FillRelations(RelationManager& relations) {
    relations.m_DefaultPlayerRaltions = ListAsset<PlayerRelationsList>(
        "DefaultPlayerRelations",
        {{Faction::Police, 0}, {Faction::Civilian, 0}, {Faction::Gang, PlayerRelations::HostileRelationsTreshold}});
    relations.m_DefaultNPCRelations =
        ListAsset<NpcRelationsList>("DefaultNpcRelations", {{Faction::Police, Faction::Police, Relations::Friendly},
                                                            {Faction::Police, Faction::Civilian, Relations::Friendly},
                                                            {Faction::Police, Faction::Gang, Relations::Hostile}});
    relations.m_PlayerRelationsListVariable = ListAsset<PlayerRelationsList>("PlayerRelations");
    relations.m_NPCRelationsListVariable = ListAsset<NpcRelationsList>("NpcRelations");
}

}  // namespace

RelationManager& FactionRelations() {
    return SharedAsset<RelationManager>("Factions/Relations", FillRelations);
}

GameEvent& RelationChangedChannel() {
    return SharedAsset<GameEvent>("Factions/RelationChanged", [](GameEvent&) {});
}

void AddFactions(Object& parent) {
    auto& factions = parent.CreateChild("FactionsManager").Add<FactionsManager>();
    factions.m_RelationManager = FactionRelations();
    factions.m_RelationChangeEvent = RelationChangedChannel();
}

}  // namespace sample
