#pragma once

#include <span>
#include <vector>

#include "game/actors/factions/relation_rows.h"

namespace game {

/// The designer's tables of relations, and the copies of them that change in play.
class RelationManager : public Asset {
public:
    Ref<PlayerRelationsList> m_DefaultPlayerRaltions;
    Ref<PlayerRelationsList> m_PlayerRelationsListVariable;
    Ref<NpcRelationsList> m_DefaultNPCRelations;
    Ref<NpcRelationsList> m_NPCRelationsListVariable;

    int CountPlayerRelations() const { return m_PlayerRelationsListVariable->Count(); }
    int CountNPCRelations() const { return m_NPCRelationsListVariable->Count(); }
    const PlayerRelations& GetPlayerRelation(int index) const { return (*m_PlayerRelationsListVariable)[index]; }
    const NpcRelations& GetNPCRelation(int index) const { return (*m_NPCRelationsListVariable)[index]; }
    std::span<const Faction> IgnoredFactionToSave() const { return ignoredFactionsToSave; }

    /// A faction without a row gets a neutral one, so the reference lasts only until the next query.
    PlayerRelations& GetPlayerRelations(Faction faction);
    PlayerRelations GetDefaultPlayerRelations(Faction faction) const;
    /// A pair without a row gets a neutral one.
    Relations GetNpcRelations(Faction first, Faction second);

    /// Appends the rows that are worth saving.
    void SavePlayerRelations(std::vector<int>& factions, std::vector<float>& values) const;
    /// Without any saved faction nothing changes.
    void LoadPlayerRalationVariables(std::span<const int> factions, std::span<const float> values);
    void LoadDefaultPlayerRelationValues();
    void LoadDefaultNPCRelationValues();

    static void Describe(Description<RelationManager>& type);

private:
    void OnEnable() override { LoadDefaults(); }
    void OnDisable() override { LoadDefaults(); }
    void LoadDefaults();

    std::vector<Faction> ignoredFactionsToSave{Faction::Police, Faction::Civilian};
};

}  // namespace game
