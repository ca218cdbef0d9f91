/*
 * Tracks which entities live and which were killed, and answers searches, alarms and pooling from
 * the living set. Register puts an entity among the living, OnDeath moves it to the killed, and
 * registering it again reverses that. References to destroyed entities read as empty, so the loops
 * skip them until the next RegisterPlayer sweeps them out.
 */
#include "game/player/entity_manager.h"

#include "game/actors/factions/factions_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/body/specific_npc_links.h"
#include "game/npc/ragdoll/ragdoll_status.h"
#include "game/npc/ragdoll/ragdoll_wake_uper.h"
#include "game/npc/status/base_status_npc.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/stats/level_manager.h"
#include "game/vehicles/vehicle_status.h"

namespace game {
namespace {

constexpr float kAlarmInterval = 2;       // seconds
constexpr float kRagdollEndDelay = 0.2f;  // seconds

engine::RunState<EntityManager> entityManager;

bool AreFriends(const HitEntity& a, const HitEntity& b) {
    return FactionsManager::Instance()->GetRelations(a.Faction, b.Faction) == Relations::Friendly;
}

bool IsActiveWithin(const HitEntity& entity, Vec3 point, float radius) {
    return entity.Host().IsActive() && Distance(entity.Host().Position(), point) <= radius;
}

// These react whoever the victim is; other NPCs need to be the victim's friends.
bool ReactsToAnyTrouble(const BaseStatusNPC& npc) {
    return npc.Faction == Faction::Police || npc.BaseNPC->SpecificNpcLinks->SmartActionType == ActionType::Coward;
}

Routine EndSoon(Ref<RagdollStatus> ragdoll) {
    co_await engine::Seconds(kRagdollEndDelay);
    ragdoll->wakeUper->DeInitRagdoll(true, true, false);
}

}  // namespace

Ref<EntityManager> EntityManager::Instance() {
    return *entityManager;
}

void EntityManager::Register(HitEntity& enemy) {
    enemies.insert(enemy);
    // An entity that is used again after its death must stop counting as killed.
    killedEntities.erase(enemy);
}

void EntityManager::RegisterPlayer(HitEntity& player) {
    player_ = player;
    ForgetDestroyed();
}

void EntityManager::RegisterLivingRagdoll(RagdollStatus& ragdoll) {
    livingRagdolls.insert(ragdoll);
}

void EntityManager::UnregisterRagdoll(RagdollStatus& ragdoll) {
    livingRagdolls.erase(ragdoll);
}

void EntityManager::ForgetDestroyed() {
    const auto isGone = [](const auto& entity) { return !entity; };
    for (auto* entities : {&enemies, &killedEntities}) std::erase_if(*entities, isGone);
    std::erase_if(livingRagdolls, isGone);
    std::erase_if(overallCallers, [](const auto& caller) { return !caller.first; });
}

void EntityManager::OnDeath(HitEntity& enemy) {
    const Ref<HitEntity> killer = enemy.LastHitOwner;
    if (killer && PlayerManager::instance && killer == PlayerManager::instance->Player) {
        // Killing a friend earns no experience, but the kill event below is still raised.
        if (!AreFriends(*killer, enemy)) {
            LevelManager::Instance()->AddExperience(engine::ToInt(enemy.ExperienceForAKill), true);
        }
        // Raised before the sets change, so listeners still find the entity among the living and
        // EntityWasKilled does not yet reflect this death.
        PlayerKillEvent.Raise(enemy);
    }
    killedEntities.insert(enemy);
    enemies.erase(enemy);
}

Ref<HitEntity> EntityManager::Find(Vec3 pos, float radius, std::string_view ignoreTag) const {
    Ref<HitEntity> nearest;
    float nearestSquared = engine::Square(radius);
    for (const Ref<HitEntity>& enemy : enemies) {
        if (!enemy || enemy->Host().Tag() == ignoreTag) continue;
        // Comparing squares avoids a root. The test is strict, so an entity exactly at the radius
        // is not found, and of two equally near the first one met stays.
        if (const float squared = DistanceSquared(enemy->Host().Position(), pos); squared < nearestSquared) {
            nearest = enemy;
            nearestSquared = squared;
        }
    }
    return nearest;
}

std::vector<Ref<BaseStatusNPC>> EntityManager::FindAllClosestNPCs(Vec3 aroundPosition, float radius,
                                                                  bool onPlayerSignlineOnly) const {
    std::vector<Ref<BaseStatusNPC>> found;
    for (const Ref<HitEntity>& enemy : enemies) {
        if (!enemy || enemy->Faction == Faction::Player || !IsActiveWithin(*enemy, aroundPosition, radius)) continue;
        const auto npc = enemy.As<BaseStatusNPC>();
        // The sight-line test comes last, so it runs only for NPCs that are already known to be in
        // range.
        if (npc && (!onPlayerSignlineOnly || PlayerManager::Instance()->OnPlayerSignline(*npc, radius))) {
            found.push_back(npc);
        }
    }
    return found;
}

void EntityManager::SingleAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim) const {
    // A victim that is no NPC, such as a vehicle, has nobody to alarm.
    if (const auto npc = victim.As<BaseStatusNPC>(); npc && disturber) npc->OnStatusAlarm(*disturber);
}

void EntityManager::OverallAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim, Vec3 position, float range) {
    if (!disturber) return;
    // The pool callback is added only when the disturber has no entry, so calls within one stay do
    // not stack callbacks. It drops the entry on return to the pool, and a reused object starts
    // with no wait.
    if (const auto last = overallCallers.find(disturber); last == overallCallers.end()) {
        PoolManager::Instance()->AddBeforeReturnEvent(
            disturber, {this, [this, disturber](auto&&...) { overallCallers.erase(disturber); }});
    } else if (Time::Now() - last->second < kAlarmInterval) {
        // A dropped alarm does not extend the wait: after one at 10.0 s, another at 11.5 s is
        // ignored and one at 12.0 s passes.
        return;
    }
    // Stamped before anyone is alarmed, so a reaction that raises the same disturber's alarm again
    // ends at the interval test.
    overallCallers[disturber] = Time::Now();

    for (const Ref<BaseStatusNPC>& npc : FindAllClosestNPCs(position, range, true)) {
        if (npc == disturber) continue;
        if (ReactsToAnyTrouble(*npc)) npc->OnStatusAlarm(*disturber);
        // The victim is left out of this rule, but as a coward or as police it is still alarmed by
        // the one above.
        if (victim && npc != victim && AreFriends(*npc, *victim)) npc->OnStatusAlarm(*disturber);
    }
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius) {
    // Walks a copy, so entities may leave the set while they are being pooled.
    for (const Ref<HitEntity>& enemy : std::vector(enemies.begin(), enemies.end())) {
        if (!enemy || !IsActiveWithin(*enemy, point, radius)) continue;
        if (enemy.As<BaseStatusNPC>()) PoolManager::Instance()->ReturnToPool(enemy);
        // For a vehicle the pooled object is the parent of the one that holds the status.
        if (enemy.As<VehicleStatus>()) PoolManager::Instance()->ReturnToPool(enemy->Host().Parent());
    }
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius) {
    for (const Ref<RagdollStatus>& ragdoll : std::vector(livingRagdolls.begin(), livingRagdolls.end())) {
        if (ragdoll && ragdoll->Host().IsActive() && Distance(ragdoll->Host().Position(), point) > radius) {
            ragdoll->StartRoutine(EndSoon(ragdoll));
        }
    }
}

}  // namespace game
