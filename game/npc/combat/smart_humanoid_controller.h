#pragma once

#include <optional>
#include <vector>

#include "game/actors/combat/attack_state.h"
#include "game/camera_input/input/sample_filter.h"
#include "game/core/ticking/slow_update_proc.h"
#include "game/npc/body/specific_npc_links.h"
#include "game/npc/combat/obstacle_sidestep.h"
#include "game/npc/controllers/base_controller_npc.h"

namespace engine {
class NavAgent;
}

namespace game {

class BaseStatusNPC;
class HitEntity;
class SmartHumanoidAnimationController;
class SmartHumanoidWeaponController;

enum class ActionState { None, Waypoints, Enemy, RunOut };

/// The combat controller. Twice a second it picks a target and decides whether to chase, attack, flee or search; each
/// frame it hands that decision to its animation and weapon controllers.
class SmartHumanoidController : public BaseControllerNPC {
public:
    bool DebugLog = false;
    ActionType NPCActionType = ActionType::Coward;  ///< taken from the NPC
    float WalkSpeed = 0.5f;                         ///< as the animator's forward amount
    float RunSpeed = 1;
    float SprintDurationTime = 2;      ///< seconds; taken from the NPC
    float RangeAttackDistance = 15;    ///< metres; taken from the NPC's gun
    float MeleeWeaponDistance = 2;     ///< metres within which the gun is put away
    float MeleeAttackDistance = 3.4f;  ///< metres within which blows are struck
    /// Attacks everyone in sight who is not a friend, rather than only the hostile.
    bool IsFCKingManiac = false;
    bool VehiclesAsTargets = false;

    Ref<SmartHumanoidAnimationController> AnimationController;
    Ref<SmartHumanoidWeaponController> WeaponController;
    Ref<engine::Collider> AutoAimTrigger;  ///< optional; on only during a fight
    Ref<engine::NavAgent> NavMeshAgent;

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;
    /// From now on, an NPC that runs out of targets searches briefly and then goes back to its quiet controller.
    void InitBackToDummyLogic();

    /// Offers something seen. Friends and the NPC itself are ignored.
    void AddTarget(Ref<HitEntity> newTarget, bool toSecondary = false);
    /// Offers somebody who hit or alarmed the NPC. These come first, and need not be hostile.
    void AddPersonalTarget(Ref<HitEntity> newTarget);
    /// The player is never lost from sight.
    void RemoveTarget(Ref<HitEntity> oldTarget, bool fromSighnLine = false);

    void UpdateSensorInfo(HumanoidSensorType sensor) { sidestep_.SetBlocked(sensor); }
    void DropSensorStatus() { sidestep_.ClearBlocked(); }

    float FollowDistance() const;
    ActionState CurrentActionState() const { return plan_.currentActionState; }
    Ref<HitEntity> EnemyTarget() const { return plan_.enemyTarget; }

    static void Describe(Description<SmartHumanoidController>& type);

private:
    /// In order of priority.
    enum class TargetTier { Personal, InSight, SecondaryInSight };
    static constexpr TargetTier kTiers[] = {TargetTier::Personal, TargetTier::InSight, TargetTier::SecondaryInSight};
    using TargetList = std::vector<Ref<HitEntity>>;
    static constexpr float kDecisionPeriod = 0.5f;  ///< seconds
    static constexpr int kHeadingSamples = 10;      ///< of the smoothed direction of travel, all weighed alike

    struct Candidate {
        Ref<HitEntity> Entity;
        float SquaredRange = engine::kMaxFloat;
    };

    /// What the decision tick has settled, and its timers.
    struct Plan {
        ActionState currentActionState = ActionState::None;
        Ref<HitEntity> enemyTarget;
        Vec3 enemyTargetPosition;  ///< on the ground
        bool attackEnemy = false;
        bool moveToDestination = false;
        float moveSpeed = 1;
        float attackDistance = 0;
        float startRunTime = 0;
        bool changeOnDummy = false;
        float BackToTargetSearching = 0;
        std::optional<float> SearchingStartTime;
    };

    /// What carrying the plan out keeps from frame to frame.
    struct Motion {
        InputFilter velocityFilter{kHeadingSamples, 1};
        float smoothedSpeed = 0;
        bool previousAim = false;
        float lastAimTime = 0;
        float strafeTimer = 0;
    };

    /// The settings that a use may change, as content gave them, for the next use to start from.
    struct Design {
        bool IsFCKingManiac = false;
        float RangeAttackDistance = 0;
    };

    void OnCreate() override { design_ = {IsFCKingManiac, RangeAttackDistance}; }
    void OnStep() override;
    void OnFrame() override;
    void PostponeSearch();
    void DropGun();

    // Targets
    TargetList& TargetsOf(TargetTier tier);
    bool IsWorthAttacking(const HitEntity& target, TargetTier tier) const;
    bool IsFriend(const HitEntity& entity) const;
    Candidate FindNearesEnemyTarget();
    Candidate NearestIn(TargetTier tier);
    void FollowVanishedTarget(HitEntity& target, TargetTier tier);
    void Forget(Ref<HitEntity> target);
    float SquaredRangeTo(const HitEntity& target) const;

    // Decisions
    void SlowUpdate();
    bool WantsToFlee() const;
    void UpdateEnemyState(float minRangeToTarget);
    void UpdateEnemyLostState();
    void RunAwayFromTarget(HitEntity& target);
    void SearchForTarget();
    void SetNavMeshPath(Vec3 goal);
    void SwitchOnComfortWeapon(float rangeToClosestTarget);
    void TakeMeleeWeapon();
    bool TargetInSightLine(HitEntity& target) const;

    // Carrying them out
    void UpdateAttack(AttackState& attackState);
    void ProceedMove(const AttackState& attackState);
    Vec3 TravelDirection();
    Vec3 SmoothVelocityVector(Vec3 direction);

    Ref<BaseStatusNPC> currentStatus;
    Ref<Object> rootTransform;
    TargetList personalTargets;
    TargetList targetInSightSensor;
    TargetList secondaryTargetInSightSensor;
    Plan plan_;
    Motion motion_;
    ObstacleSidestep sidestep_;
    Design design_;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, kDecisionPeriod};
};

}  // namespace game
