// The combat controller's decision tick: chase, attack, flee or search.
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/actors/body/hero_motion.h"
#include "game/core/globals/layer_names.h"
#include "game/core/globals/tags.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/combat/smart_humanoid_animation_controller.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/combat/smart_humanoid_weapon_controller.h"
#include "game/npc/ragdoll/ragdoll_status.h"
#include "game/npc/status/base_status_npc.h"
#include "game/npc/status/driver_status.h"
#include "game/vehicles/vehicle_status.h"
#include "game/weapons/holding/hero_manager.h"
#include "game/world/sectors/sector_manager.h"

namespace game {
namespace {

using engine::Square;
using Phrase = TalkingObject::PhraseType;

constexpr float kCourageousHealth = 0.3f;  // the share above which a neutral NPC fights
constexpr float kRunOutSpeedCounter = 2.5f;

constexpr float kFlyingCheckHigh = 1;  // metres above the ground at which a target is in the air
constexpr float kAirAttackDistanceCounter = 2;
constexpr float kTargetCornersError = 1;  // metres
constexpr float kFollowMargin = 2;        // metres by which an attacker closes in beyond its range
constexpr float kGroundRayLift = 0.01f;

/// It runs down by one physics step in each tick, and so lasts 25 ticks.
constexpr float kBackToTargetSearchingTime = 0.5f;
constexpr float kBackToDummyTime = 3;  // seconds of searching
constexpr float kSearchRadius = 1;     // metres

// Finds the ground below a point, taking the hero's obstacle layers as ground. The small lift lets
// a point lying exactly on the surface still hit it. With nothing below, the point itself comes
// back, so its height reads as 0 and the target counts as grounded.
Vec3 ProjectionOnGround(Vec3 position) {
    const LayerMask ground = IHeroManager::Instance()->DefaultHeroMotion()->Obstacles();
    const auto hit =
        engine::Physics::CastRay(position + Vec3::Up() * kGroundRayLift, Vec3::Down(), engine::kInfinity, ground);
    return hit ? hit->Point : position;
}

bool IsPlayersVehicle(Ref<engine::Body> body) {
    return body && std::ranges::any_of(body->Host().Children(),
                                       [](const auto& child) { return child->Tag() == tags::kPlayer; });
}

}  // namespace

// The range at which an attacker stops closing in. attackDistance has to exceed the margin,
// because UpdateEnemyState squares the result and would lose a minus sign.
float SmartHumanoidController::FollowDistance() const {
    return plan_.attackDistance - kFollowMargin;
}

void SmartHumanoidController::PostponeSearch() {
    plan_.BackToTargetSearching = kBackToTargetSearchingTime;
}

// Each tick begins with attacking and moving switched off, and the branch taken switches them on
// again. The action state and the enemy's last position carry over, since UpdateEnemyLostState and
// RunAwayFromTarget compare against the previous tick.
void SmartHumanoidController::SlowUpdate() {
    const Candidate nearest = FindNearesEnemyTarget();
    plan_.enemyTarget = nearest.Entity;
    plan_.attackEnemy = false;
    plan_.moveToDestination = false;

    if (nearest.Entity) {
        // While there is a target, the countdown stays full and the search clock stays unset, so a
        // search starts afresh after the last target is gone.
        PostponeSearch();
        plan_.SearchingStartTime.reset();
        if (WantsToFlee()) {
            RunAwayFromTarget(*nearest.Entity);
        } else {
            UpdateEnemyState(nearest.SquaredRange);
        }
        return;
    }

    if (plan_.BackToTargetSearching > 0) {
        plan_.BackToTargetSearching -= Time::kStep;
    } else if (plan_.changeOnDummy) {
        SearchForTarget();
    }
    // SearchForTarget may have handed the NPC to another controller, in which case this one's plan
    // is no longer to be touched.
    if (IsInited()) UpdateEnemyLostState();
}

// Cowards always flee, and only neutral NPCs look at their health. With a maximum of 100, a
// neutral one flees at 30 and fights at 31.
bool SmartHumanoidController::WantsToFlee() const {
    if (NPCActionType != ActionType::Neutral) return NPCActionType == ActionType::Coward;
    return currentStatus->Health.Current <= currentStatus->Health.Max * kCourageousHealth;
}

// minRangeToTarget is a squared distance, hence the comparisons with squares. It was measured to
// the entity picked, before Exposed may have put a vehicle in a driver's place.
void SmartHumanoidController::UpdateEnemyState(float minRangeToTarget) {
    HitEntity& target = *plan_.enemyTarget;
    plan_.currentActionState = ActionState::Enemy;
    plan_.enemyTargetPosition = ProjectionOnGround(target.Host().Position());
    const float height = Distance(target.Host().Position(), plan_.enemyTargetPosition);
    const bool airborne = height >= kFlyingCheckHigh;

    // Set anew in each tick with a gun in hand, so the doubling neither piles up nor outlasts the
    // flight: 15 m becomes 30 m against an airborne target and 15 m again once it lands.
    if (WeaponController->CurrentArchetype() == WeaponArchetype::Ranged) {
        plan_.attackDistance = RangeAttackDistance * (airborne ? kAirAttackDistanceCounter : 1);
    }
    // If the target hangs higher than the weapon reaches, standing right beneath it would not
    // help, so no path is laid.
    if (!airborne || height <= plan_.attackDistance) SetNavMeshPath(plan_.enemyTargetPosition);
    // Can change attackDistance, so it has to come before the range test.
    SwitchOnComfortWeapon(std::sqrt(SquaredRangeTo(target)));

    // Out of range or out of sight, the NPC keeps following the path just laid, with attackEnemy
    // still false.
    if (minRangeToTarget >= Square(plan_.attackDistance) || !TargetInSightLine(target)) {
        CurrentControlledNpc->TryTalk(Phrase::Alarm);
        return;
    }
    // When the next corner of the path lies within a metre of its end, no bend is left between the
    // NPC and the enemy.
    const bool wayIsDirect =
        Distance(NavMeshAgent->SteeringTarget(), NavMeshAgent->Destination()) < kTargetCornersError;
    plan_.attackEnemy = airborne || wayIsDirect;
    // Halts well inside the attack range, not at its edge, so that a small step back does not take
    // the target out of it. With a reach of 3.4 m the NPC closes in to 1.4 m.
    if (plan_.attackEnemy && minRangeToTarget < Square(FollowDistance())) plan_.moveToDestination = false;
    CurrentControlledNpc->TryTalk(Phrase::Attack);
}

/// Runs on to where the enemy was last seen.
void SmartHumanoidController::UpdateEnemyLostState() {
    // The position dates from the last UpdateEnemyState, whose path the agent still holds. After
    // arrival, or after a flight, the state drops to None and only SearchForTarget can have asked
    // for movement in this tick.
    const bool arrived = Distance(rootTransform->Position(), plan_.enemyTargetPosition) <= kTargetCornersError;
    if (plan_.currentActionState == ActionState::Enemy && !arrived) {
        plan_.moveToDestination = true;
        plan_.moveSpeed = RunSpeed;
    } else {
        plan_.currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::RunAwayFromTarget(HitEntity& target) {
    // The clock starts only on entering the flight; restarting it in every tick would make the
    // sprint endless. With a sprint time of 2 and a RunSpeed of 1, the pace is 2.5 for two seconds
    // and 1 from then on.
    if (plan_.currentActionState != ActionState::RunOut) {
        plan_.startRunTime = Time::Now();
        CurrentControlledNpc->TryTalk(Phrase::RunOut);
    }
    // Beyond the active sectors the NPC runs no further: moveToDestination stays false, as
    // SlowUpdate left it.
    if (!SectorManager::Instance()->IsInActiveSector(rootTransform->Position())) {
        RemoveTarget(target);
        IsFCKingManiac = false;
        plan_.moveSpeed = WalkSpeed;
        return;
    }

    const bool sprinting = Time::Now() < plan_.startRunTime + SprintDurationTime;
    plan_.currentActionState = ActionState::RunOut;
    plan_.moveToDestination = true;
    plan_.moveSpeed = RunSpeed * (sprinting ? kRunOutSpeedCounter : 1);
    // Otherwise UpdateAttack would hold the aim for up to two more seconds while the NPC runs.
    motion_.previousAim = false;
}

// Wanders between random points at most a metre away on either axis. The first call starts the
// clock, and once three seconds have passed the NPC goes back to its quiet controller.
void SmartHumanoidController::SearchForTarget() {
    if (!plan_.SearchingStartTime) plan_.SearchingStartTime = Time::Now();
    if (Time::Now() >= *plan_.SearchingStartTime + kBackToDummyTime) {
        CurrentControlledNpc->ChangeController(CurrentControlledNpc->QuietControllerType);
        return;
    }
    const Vec3 offset{Random().Range(-kSearchRadius, kSearchRadius), 0, Random().Range(-kSearchRadius, kSearchRadius)};
    SetNavMeshPath(rootTransform->Position() + offset);
}

void SmartHumanoidController::SetNavMeshPath(Vec3 goal) {
    engine::NavPath path = NavMeshAgent->FindPath(goal);
    // With no way to the goal, the old path and the movement flag stay as they were.
    if (path.IsEmpty()) return;
    NavMeshAgent->SetPath(std::move(path));
    NavMeshAgent->SetStopped(false);
    plan_.moveToDestination = true;
    plan_.moveSpeed = RunSpeed;
}

// Takes a plain distance, not a squared one. With the default settings a target at 5 m calls for
// the gun and one at 1 m for the melee weapon; at exactly 2 m, or from 15 m on, the NPC keeps what
// it holds.
void SmartHumanoidController::SwitchOnComfortWeapon(float rangeToClosestTarget) {
    const WeaponArchetype held = WeaponController->CurrentArchetype();
    const bool gunRange = rangeToClosestTarget > MeleeWeaponDistance && rangeToClosestTarget < RangeAttackDistance;
    if (gunRange && held != WeaponArchetype::Ranged) {
        if (WeaponController->ActivateWeaponByType(WeaponArchetype::Ranged)) plan_.attackDistance = RangeAttackDistance;
    } else if (rangeToClosestTarget < MeleeWeaponDistance && held != WeaponArchetype::Melee) {
        TakeMeleeWeapon();
    }
}

// Also called from UpdateAttack when the gun has run dry. The reach changes only if the switch
// succeeded, so that it matches the weapon in hand.
void SmartHumanoidController::TakeMeleeWeapon() {
    if (!WeaponController->ActivateWeaponByType(WeaponArchetype::Melee)) return;
    plan_.attackDistance = MeleeAttackDistance;
    motion_.previousAim = false;
}

bool SmartHumanoidController::TargetInSightLine(HitEntity& target) const {
    // A target does not hide behind the kind of thing that it is itself.
    const Ref<HitEntity> seen = target;
    LayerMask blockers = AnimationController->GroundLayerMask;
    if (seen.As<VehicleStatus>() || seen.As<DriverStatus>())
        blockers = blockers & ~LayerMask::Named({layer_names::kBigDynamic});
    if (seen.As<RagdollStatus>()) blockers = blockers & ~LayerMask::Named({layer_names::kSmallDynamic});

    const auto hit = engine::Physics::CastLine(currentStatus->AimPoint(), target.AimPoint(), blockers);
    // A vehicle with the player among its children never blocks the view, whoever the target is.
    return !hit || IsPlayersVehicle(hit->Collider->AttachedBody());
}

}  // namespace game
