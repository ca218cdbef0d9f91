// How a vehicle explodes: its driver dies, a wreck flies off, and the vehicle goes back to its pool.
#include "engine/physics/body.h"
#include "game/actors/factions/factions_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/explosions/explosion.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/destroyed_car.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace game {
namespace {

/// Newtons upwards for one step, and as many newton-metres at most of twist about each axis.
constexpr float kWreckLaunch = 250000;
constexpr float kCorpsePush = 10;  ///< newtons for one step, on each limb

/// A player who is still aboard must not go into the pool with the vehicle.
void ThrowOutAndKill(Player& player, Vec3 direction) {
    player.Host().SetParent(nullptr);
    player.Host().Move(direction);
    player.Die();
    if (const Ref<Object> ragdoll = player.CurrentRagdoll(); ragdoll && !player.IsTransformer) {
        for (const Ref<engine::Body>& limb : ragdoll->FindAllInChildren<engine::Body>()) {
            limb->AddForce(direction * kCorpsePush);
        }
    }
    PlayerInteractionsManager::Instance()->ResetGetInOutButtons();
}

}  // namespace

void VehicleStatus::OnDie() {
    KillDriver();
    HitEntity::OnDie();
    if (!DestroyReplace || !Explosion) return;

    Object& wreck = LaunchWreck();
    PoolManager::Instance()
        ->GetFromPool<game::Explosion>(Explosion, rootDrivableVehicle->Host().Position())
        ->Init(LastHitOwner, {wreck, Host()});
    DeInitOnExplosion();
}

void VehicleStatus::KillDriver() {
    const Ref<HitEntity> driver = GetVehicleDriver();
    if (!driver) return;
    driver->LastHitOwner = LastHitOwner;
    const Ref<Player> player = PlayerInteractionsManager::Instance()->Player();
    if (LastHitOwner && LastHitOwner == player) FactionsManager::Instance()->CommitedACrime();
    driver->Die(LastHitOwner);
}

Object& VehicleStatus::LaunchWreck() {
    const Object& root = rootDrivableVehicle->Host();
    Object& wreck =
        PoolManager::Instance()->GetFromPool(DestroyReplace, root.Position() + DestroyOffset, root.Rotation());
    if (const Ref<engine::Body> body = wreck.Find<engine::Body>()) {
        const auto twist = [] { return Random().Range(-kWreckLaunch, kWreckLaunch); };
        body->AddForce(Vec3::Up() * kWreckLaunch + LastHitVector * LastDamage);
        body->AddTorque({twist(), twist(), twist()});
    }
    if (const Ref<DestroyedCar> parts = wreck.Find<DestroyedCar>()) {
        parts->Init();
        parts->DeInitWithDelay(ReplacementDestroyTime);
    } else {
        PoolManager::Instance()->ReturnToPoolWithDelay(wreck, ReplacementDestroyTime);
    }
    return wreck;
}

void VehicleStatus::DeInitOnExplosion() {
    Object& root = rootDrivableVehicle->Host();
    rootDrivableVehicle->GetOut();
    rootDrivableVehicle->DeInit();
    RemoveSmoke();
    if (const Ref<Player> player = root.FindInChildren<Player>(engine::Search::IncludeInactive)) {
        ThrowOutAndKill(*player, -root.Right());
    }
    if (!PoolManager::Instance()->ReturnToPool(root)) root.Destroy();
}

}  // namespace game
