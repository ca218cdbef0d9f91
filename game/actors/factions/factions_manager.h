#pragma once

#include <vector>

#include "game/core/bases/scene_instance.h"
#include "game/core/globals/faction.h"
#include "game/core/ticking/slow_update_proc.h"

namespace game {

class GameEvent;
class HitEntity;
class RelationManager;

/// Says who is hostile to whom, turns the player's crimes into police heat, and lets that heat cool down.
/// The heat is the player's relation value towards the police.
class FactionsManager : public Component, public SceneInstance<FactionsManager> {
public:
    Ref<RelationManager> m_RelationManager;
    Ref<GameEvent> m_RelationChangeEvent;  ///< optional

    Relations GetRelations(Faction entityFaction, Faction targetFaction);
    Relations GetPlayerRelations(Faction faction);
    float GetPlayerRelationsValue(Faction faction);
    /// -1 where hostility begins, 1 where friendship does.
    float GetPlayerRelationNormalized(Faction faction);
    /// The table alone, without the rules for the player, no faction or the same faction.
    Relations GetNPCRelations(Faction firstFac, Faction secondFac);

    /// Adds to the relation value.
    void ChangePlayerRelations(Faction faction, float value);
    void ChangePlayerRelations(Faction faction, Relations newRelations);
    /// These change the player's relation to each friend of the root faction, but not to the root itself.
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float amount);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations);
    void SetDefaultPlayerRelations(Faction faction);
    void ResetPoliceRelations();
    void RelationChanged();

    void CommitedACrime();
    /// A crime when the police protect the victim, once in each of the victim's lives.
    void PlayerAttackHuman(HitEntity& victim);

    void SavePlayerRelations();
    void LoadPlayerRelations();
    static void ClearPlayerRelations();

    static void Describe(Description<FactionsManager>& type);

private:
    void OnCreate() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void SlowUpdate();

    std::vector<Faction> FriendsOf(Faction rootFaction) const;
    void ChangeRelationsWithTheLaw(float amount);

    std::vector<Ref<HitEntity>> victimsList;
    static constexpr float kCoolingPeriod = 1;  ///< seconds between two steps of the police's cooling down
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, kCoolingPeriod};
    float lastCrimeTime = 0;  ///< game seconds
};

}  // namespace game
