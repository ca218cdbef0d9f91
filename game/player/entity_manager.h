#pragma once

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace game {

class BaseStatusNPC;
class HitEntity;
class RagdollStatus;

/// Knows every living entity: finds those nearby, spreads alarms among them, and credits the player's kills.
class EntityManager : public engine::Tracked {
public:
    /// For every death whose last hit was the player's.
    engine::Event<Ref<HitEntity>> PlayerKillEvent;

    /// Made on first use, and kept for the run.
    static Ref<EntityManager> Instance();

    void Register(HitEntity& enemy);
    /// A new player means a new scene, or at least a new model: the destroyed entities are forgotten.
    void RegisterPlayer(HitEntity& player);
    /// The player registered last; empty before any.
    Ref<HitEntity> Player() const { return player_; }
    void RegisterLivingRagdoll(RagdollStatus& ragdoll);
    void UnregisterRagdoll(RagdollStatus& ragdoll);
    void OnDeath(HitEntity& enemy);
    /// Whether it has died and not registered since.
    bool EntityWasKilled(Ref<HitEntity> entity) const { return killedEntities.contains(entity); }

    /// The nearest entity within the radius that lacks the tag.
    Ref<HitEntity> Find(Vec3 pos, float radius, std::string_view ignoreTag) const;
    /// The active NPCs within the radius that are not on the player's side, in no order of distance.
    std::vector<Ref<BaseStatusNPC>> FindAllClosestNPCs(Vec3 aroundPosition, float radius,
                                                       bool onPlayerSignlineOnly) const;

    void SingleAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim) const;
    /// Alarms the cowards, the police and the victim's friends in range; at most every two seconds for one disturber.
    void OverallAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim, Vec3 position, float range);

    /// Pools the NPCs and vehicles within the radius, and ends the living ragdolls outside it.
    void ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius);
    /// Ends the living ragdolls that lie outside the radius.
    void ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius);

private:
    void ForgetDestroyed();

    Ref<HitEntity> player_;
    std::set<Ref<HitEntity>> enemies;
    std::set<Ref<HitEntity>> killedEntities;
    std::set<Ref<RagdollStatus>> livingRagdolls;
    std::map<Ref<HitEntity>, float> overallCallers;  ///< the game time of each disturber's last alarm
};

}  // namespace game
