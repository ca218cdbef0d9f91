/*
 * Answers how two factions stand to each other and moves the player's standing as crimes are
 * committed and time passes. The values live in the relation manager; this class changes them,
 * raises the change event and stores them in the profile. The police and the factions friendly to
 * them are shifted together: a crime lowers them, and SlowUpdate warms them again after a quiet
 * spell.
 */
#include "game/actors/factions/factions_manager.h"

#include "engine/reflect/description.h"
#include "engine/storage/preferences.h"
#include "game/actors/damage/hit_entity.h"
#include "game/actors/factions/relation_manager.h"
#include "game/core/channels/game_event.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/events/tutorial_gate.h"
#include "game/services/remote_config_control.h"

namespace game {
namespace {

constexpr float kPolliceAttentionTime = 20;          // seconds after a crime before the heat starts to cool
constexpr float kPoliceRelationWarmingValue = 0.5f;  // regained each second
constexpr const char* kPlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
constexpr const char* kPlayerRelationsValuesArrayName = "PlayerRelationsValues";

}  // namespace

ENGINE_TYPE(FactionsManager);
// The bool exists only so that this call runs while statics are initialised, before any manager
// has been created.
[[maybe_unused]] static const bool kProgressKept = BaseProfile::KeepsProgress(&FactionsManager::ClearPlayerRelations);

void FactionsManager::Describe(Description<FactionsManager>& type) {
    type.Field("m_RelationManager", &FactionsManager::m_RelationManager)
        .Field("m_RelationChangeEvent", &FactionsManager::m_RelationChangeEvent)
        .Method("ResetPoliceRelations", &FactionsManager::ResetPoliceRelations);
}

void FactionsManager::OnCreate() {
    Register();
    LoadPlayerRelations();
    // This must follow the load, as it replaces whatever standing with the police and their
    // friends was saved: each start begins neutral with them.
    ResetPoliceRelations();
}

// The order of the checks matters. NoneFaction is neutral even to itself because it is tested
// before equality, and a pair with the player on either side reads the same player value.
Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) {
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) return Relations::Neutral;
    if (entityFaction == targetFaction) return Relations::Friendly;
    if (entityFaction == Faction::Player) return GetPlayerRelations(targetFaction);
    if (targetFaction == Faction::Player) return GetPlayerRelations(entityFaction);
    return GetNPCRelations(entityFaction, targetFaction);
}

Relations FactionsManager::GetPlayerRelations(Faction faction) {
    return m_RelationManager->GetPlayerRelations(faction).CurrentRelations();
}

float FactionsManager::GetPlayerRelationsValue(Faction faction) {
    return m_RelationManager->GetPlayerRelations(faction).RelationValue;
}

float FactionsManager::GetPlayerRelationNormalized(Faction faction) {
    // Gives 1 when the value equals the friendly threshold; the result is not clamped here.
    return GetPlayerRelationsValue(faction) / PlayerRelations::FriendlyRelationsTreshold;
}

Relations FactionsManager::GetNPCRelations(Faction firstFac, Faction secondFac) {
    return m_RelationManager->GetNpcRelations(firstFac, secondFac);
}

void FactionsManager::ChangePlayerRelations(Faction faction, float value) {
    m_RelationManager->GetPlayerRelations(faction).ChangeRelationValue(value);
    RelationChanged();
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations newRelations) {
    m_RelationManager->GetPlayerRelations(faction).SetCurrentRelations(newRelations);
    RelationChanged();
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, float amount) {
    for (const Faction faction : FriendsOf(rootFaction)) ChangePlayerRelations(faction, amount);
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations) {
    for (const Faction faction : FriendsOf(rootFaction)) ChangePlayerRelations(faction, newRelations);
}

// The root itself is left out, so callers that want it changed do that separately. Repeats are not
// filtered: a friend listed in two matching rows would be changed twice.
std::vector<Faction> FactionsManager::FriendsOf(Faction rootFaction) const {
    std::vector<Faction> friends;
    for (const NpcRelations& row : *m_RelationManager->m_NPCRelationsListVariable) {
        const Faction other = row.OtherThan(rootFaction);
        if (row.TheirRelations == Relations::Friendly && other != rootFaction && other != Faction::NoneFaction) {
            friends.push_back(other);
        }
    }
    return friends;
}

void FactionsManager::SetDefaultPlayerRelations(Faction faction) {
    // Assigns through the returned reference, so the whole live entry is replaced by the default
    // one.
    m_RelationManager->GetPlayerRelations(faction) = m_RelationManager->GetDefaultPlayerRelations(faction);
    RelationChanged();
}

void FactionsManager::ResetPoliceRelations() {
    ChangePlayerRelations(Faction::Police, Relations::Neutral);
    ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
}

void FactionsManager::RelationChanged() {
    if (m_RelationChangeEvent) m_RelationChangeEvent->Raise();
}

void FactionsManager::CommitedACrime() {
    if (!TutorialGate::Instance()->TutorialFinished()) return;
    // Once the police are hostile a further crime costs no more standing, but it still restarts
    // the wait before they cool.
    if (GetPlayerRelations(Faction::Police) != Relations::Hostile) {
        ChangeRelationsWithTheLaw(-static_cast<float>(RemoteConfigControl::Instance()->star_point));
    }
    lastCrimeTime = Time::Now();
}

void FactionsManager::PlayerAttackHuman(HitEntity& victim) {
    if (GetNPCRelations(victim.Faction, Faction::Police) != Relations::Friendly) return;
    // Blows against a victim already on the list are not new crimes, so one fight is charged once.
    if (!engine::AddUnique(victimsList, victim)) return;

    CommitedACrime();
    // The victim leaves the list as it goes back to the pool; otherwise the same object, taken out
    // again as someone else, could be attacked without a crime. The callback holds its own Ref
    // because the parameter is gone by then.
    PoolManager::Instance()->AddBeforeReturnEvent(
        victim, {this, [this, forgiven = Ref(victim)](Object&) { std::erase(victimsList, forgiven); }});
}

void FactionsManager::SlowUpdate() {
    // After a crime at second 100 nothing changes until the clock has passed 120. From then on
    // each call gives back 0.5 while the police value is below 0; the friends get the same step,
    // though only the police value is tested.
    if (Time::Now() > lastCrimeTime + kPolliceAttentionTime && GetPlayerRelationsValue(Faction::Police) < 0) {
        ChangeRelationsWithTheLaw(kPoliceRelationWarmingValue);
    }
}

void FactionsManager::ChangeRelationsWithTheLaw(float amount) {
    // Police are changed on their own because FriendsOf leaves out its root.
    ChangePlayerRelations(Faction::Police, amount);
    ChangeFriendlyFactionsRelation(Faction::Police, amount);
}

void FactionsManager::SavePlayerRelations() {
    std::vector<int> factions;
    std::vector<float> values;
    m_RelationManager->SavePlayerRelations(factions, values);

    // The two arrays are loaded as a pair, so both are written within the scope of one batch.
    const engine::Preferences::Batch together;
    BaseProfile::StoreArray(factions, kPlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(values, kPlayerRelationsValuesArrayName);
}

void FactionsManager::LoadPlayerRelations() {
    m_RelationManager->LoadPlayerRalationVariables(BaseProfile::ResolveArray<int>(kPlayerRelationsFactionsArrayName),
                                                   BaseProfile::ResolveArray<float>(kPlayerRelationsValuesArrayName));
}

// Clears only the stored arrays; the relations held by a running manager stay as they are. Being
// static, it can be handed over above without an instance.
void FactionsManager::ClearPlayerRelations() {
    const engine::Preferences::Batch together;
    BaseProfile::ClearArray(kPlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(kPlayerRelationsValuesArrayName);
}

}  // namespace game
