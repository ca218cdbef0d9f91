// Whom the combat controller knows about, and which of them it goes for.
#include "engine/physics/collider.h"
#include "game/actors/factions/factions_manager.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/ragdoll/ragdoll_status.h"
#include "game/npc/ragdoll/ragdoll_wake_uper.h"
#include "game/npc/status/base_status_npc.h"
#include "game/npc/status/driver_status.h"
#include "game/player/player.h"
#include "game/vehicles/vehicle_status.h"
#include "game/weapons/holding/hero_manager.h"

namespace game {
namespace {

/// A driver behind armour is got at through the vehicle.
Ref<HitEntity> Exposed(Ref<HitEntity> target) {
    const Ref<DriverStatus> driver = target.As<DriverStatus>();
    if (!driver || !driver->InArmoredVehicle()) return target;

    // Climbs from the driver's parent and searches below each ancestor, so a vehicle status on a
    // neighbouring branch is found too. If there is none, the driver remains the target.
    for (Ref<Object> above = driver->Host().Parent(); above; above = above->Parent()) {
        if (const Ref<VehicleStatus> vehicle = above->FindInChildren<VehicleStatus>()) return vehicle;
    }
    return target;
}

}  // namespace

void SmartHumanoidController::AddTarget(Ref<HitEntity> newTarget, bool toSecondary) {
    // The last test keeps out anything that belongs to the NPC's own body.
    if (!IsInited() || !newTarget || IsFriend(*newTarget) || newTarget->Host().IsUnder(*rootTransform)) return;
    engine::AddUnique(toSecondary ? secondaryTargetInSightSensor : targetInSightSensor, newTarget);
}

void SmartHumanoidController::AddPersonalTarget(Ref<HitEntity> newTarget) {
    if (!IsInited() || !newTarget || IsFriend(*newTarget)) return;
    engine::AddUnique(personalTargets, newTarget);
    // Listed by sight as well, but there it is judged by hostility like anybody else; only the
    // personal entry makes a neutral one worth attacking.
    AddTarget(newTarget);
}

// Personal targets are left alone here: they go only through Forget, once dead or vanished. During
// a flight the main sight list is kept too, so that the NPC goes on running from a pursuer it no
// longer sees.
void SmartHumanoidController::RemoveTarget(Ref<HitEntity> oldTarget, bool fromSighnLine) {
    if (fromSighnLine && oldTarget.As<Player>()) return;
    if (plan_.currentActionState != ActionState::RunOut) std::erase(targetInSightSensor, oldTarget);
    std::erase(secondaryTargetInSightSensor, oldTarget);
}

void SmartHumanoidController::Forget(Ref<HitEntity> target) {
    for (const TargetTier tier : kTiers) std::erase(TargetsOf(tier), target);
}

SmartHumanoidController::TargetList& SmartHumanoidController::TargetsOf(TargetTier tier) {
    if (tier == TargetTier::Personal) return personalTargets;
    return tier == TargetTier::InSight ? targetInSightSensor : secondaryTargetInSightSensor;
}

bool SmartHumanoidController::IsFriend(const HitEntity& entity) const {
    return FactionsManager::Instance()->GetRelations(currentStatus->Faction, entity.Faction) == Relations::Friendly;
}

// A neutral passer-by is ignored in the sight tiers, but is fair game once it has become a
// personal target or the NPC is a maniac. Friends are spared in every case.
bool SmartHumanoidController::IsWorthAttacking(const HitEntity& target, TargetTier tier) const {
    if (tier == TargetTier::Personal || IsFCKingManiac) return !IsFriend(target);
    return FactionsManager::Instance()->GetRelations(currentStatus->Faction, target.Faction) == Relations::Hostile;
}

// Tiers come before distance: a personal target 50 m away is preferred to a hostile one in sight
// at 5 m. A later tier is consulted only when the earlier ones hold nobody worth attacking.
SmartHumanoidController::Candidate SmartHumanoidController::FindNearesEnemyTarget() {
    if (std::ranges::all_of(kTiers, [this](TargetTier tier) { return TargetsOf(tier).empty(); })) {
        if (DebugLog) Log::Info("Not a soul around");
        return {};
    }
    for (const TargetTier tier : kTiers) {
        Candidate nearest = NearestIn(tier);
        if (!nearest.Entity) continue;
        nearest.Entity = Exposed(nearest.Entity);
        if (DebugLog) Log::Info("Entity {}", nearest.Entity->Host().Name());
        return nearest;
    }
    if (DebugLog) Log::Info("Didn't find a suitable target");
    return {};
}

SmartHumanoidController::Candidate SmartHumanoidController::NearestIn(TargetTier tier) {
    // First, so that whatever stands in for a vanished player is chosen at once.
    for (const Ref<HitEntity>& target : TargetList(TargetsOf(tier))) {
        // The loop walks a copy of the list, because both this call and Forget change the lists
        // themselves.
        if (target && !target->IsLive() && IsWorthAttacking(*target, tier)) FollowVanishedTarget(*target, tier);
        // Empty references are dropped along with the dead, so the loop below can dereference each
        // entry without a test.
        if (!target || target->Dead) Forget(target);
    }

    Candidate nearest;
    for (const Ref<HitEntity>& target : TargetsOf(tier)) {
        if (!IsWorthAttacking(*target, tier)) continue;
        const float squaredRange = SquaredRangeTo(*target);
        // The range starts at the largest float, so the first worthy target is taken. At equal
        // ranges the earlier one in the list stays.
        if (squaredRange < nearest.SquaredRange) nearest = {target, squaredRange};
    }
    return nearest;
}

/// The player's body is switched off on getting into a vehicle or falling over, and its stand-ins when that ends.
void SmartHumanoidController::FollowVanishedTarget(HitEntity& target, TargetTier tier) {
    const IHeroManager& players = *IHeroManager::Instance();
    const Ref<HitEntity> vanished = target;
    const auto driver = vanished.As<DriverStatus>();
    const auto ragdoll = vanished.As<RagdollStatus>();
    const bool isPlayer = static_cast<bool>(vanished.As<Player>());

    if (!isPlayer || !players.IsGettingInOrOut()) Forget(vanished);
    // Only the player is followed, whether as himself, as a driver or as a ragdoll. Any other
    // vanished target has just been forgotten.
    if (!isPlayer && !(driver && driver->IsPlayer()) && !(ragdoll && ragdoll->wakeUper->IsPlayer())) return;

    if (tier == TargetTier::Personal) {
        AddPersonalTarget(players.PlayerAsTarget());
    } else {
        AddTarget(players.PlayerAsTarget(), tier == TargetTier::SecondaryInSight);
    }
}

// Measures to the nearest point of the collider's bounds, so that a large vehicle is as near as
// its side, not its centre. If the bounds begin 3 m away and the centre is at 5 m, the result is
// 9, not 25. Without a main collider the host's position is used.
float SmartHumanoidController::SquaredRangeTo(const HitEntity& target) const {
    const Vec3 position = rootTransform->Position();
    return DistanceSquared(position, target.MainCollider ? target.MainCollider->WorldBounds().ClosestPoint(position)
                                                         : target.Host().Position());
}

}  // namespace game
