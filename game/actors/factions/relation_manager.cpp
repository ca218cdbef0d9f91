/*
 * Keeps two working lists of relations, one for the player and one between factions, and answers
 * queries from them by searching row by row. A query for something not yet listed adds a neutral
 * row, so the working lists grow in play. Loading defaults overwrites a working list with its
 * designer list, and a saved game is then laid over the player's defaults. Saving writes two
 * parallel arrays, a faction and its value at the same index.
 */
#include "game/actors/factions/relation_manager.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(RelationManager);

void RelationManager::Describe(Description<RelationManager>& type) {
    type.Field("m_DefaultPlayerRaltions", &RelationManager::m_DefaultPlayerRaltions)
        .Field("m_PlayerRelationsListVariable", &RelationManager::m_PlayerRelationsListVariable)
        .Field("m_DefaultNPCRelations", &RelationManager::m_DefaultNPCRelations)
        .Field("m_NPCRelationsListVariable", &RelationManager::m_NPCRelationsListVariable)
        .Field("ignoredFactionsToSave", &RelationManager::ignoredFactionsToSave);
}

PlayerRelations& RelationManager::GetPlayerRelations(Faction faction) {
    auto& rows = m_PlayerRelationsListVariable->m_Details;
    const auto row = std::ranges::find(rows, faction, &PlayerRelations::NpcFaction);
    return row != rows.end() ? *row : rows.emplace_back(PlayerRelations{faction});
}

// Works on a copy and adds nothing, so asking for a default never alters the designer's list.
PlayerRelations RelationManager::GetDefaultPlayerRelations(Faction faction) const {
    const auto& rows = m_DefaultPlayerRaltions->m_Details;
    const auto row = std::ranges::find(rows, faction, &PlayerRelations::NpcFaction);
    return row != rows.end() ? *row : PlayerRelations{faction};
}

Relations RelationManager::GetNpcRelations(Faction first, Faction second) {
    for (const NpcRelations& row : *m_NPCRelationsListVariable) {
        // Both pairs are put in the same order before comparing, so a row for A and B also answers
        // for B and A.
        if (std::minmax(row.FirstFaction, row.SecondFaction) == std::minmax(first, second)) return row.TheirRelations;
    }
    m_NPCRelationsListVariable->Add({first, second});
    return Relations::Neutral;
}

void RelationManager::SavePlayerRelations(std::vector<int>& factions, std::vector<float>& values) const {
    for (const PlayerRelations& row : *m_PlayerRelationsListVariable) {
        if (engine::Contains(ignoredFactionsToSave, row.NpcFaction)) continue;
        factions.push_back(static_cast<int>(row.NpcFaction));
        values.push_back(row.RelationValue);
    }
}

void RelationManager::LoadPlayerRalationVariables(std::span<const int> factions, std::span<const float> values) {
    if (factions.empty()) return;
    // Defaults go in first, so factions that are not in the save, or are ignored, start from the
    // designer's values.
    LoadDefaultPlayerRelationValues();
    // Stops at the shorter array: three factions with two values load two rows.
    for (size_t i = 0; i < std::min(factions.size(), values.size()); ++i) {
        const auto faction = static_cast<Faction>(factions[i]);
        if (!engine::Contains(ignoredFactionsToSave, faction)) GetPlayerRelations(faction).RelationValue = values[i];
    }
}

void RelationManager::LoadDefaultPlayerRelationValues() {
    // Replaces the whole list, so rows added by queries vanish and references to old rows become
    // invalid.
    m_PlayerRelationsListVariable->m_Details = m_DefaultPlayerRaltions->m_Details;
}

void RelationManager::LoadDefaultNPCRelationValues() {
    m_NPCRelationsListVariable->m_Details = m_DefaultNPCRelations->m_Details;
}

void RelationManager::LoadDefaults() {
    // One made in code is enabled before it has its lists, and at the end of a run the lists may go first.
    if (m_DefaultPlayerRaltions && m_PlayerRelationsListVariable) LoadDefaultPlayerRelationValues();
    if (m_DefaultNPCRelations && m_NPCRelationsListVariable) LoadDefaultNPCRelationValues();
}

}  // namespace game
