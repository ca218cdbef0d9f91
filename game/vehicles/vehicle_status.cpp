// A vehicle's health, smoke and fire. How it explodes is in vehicle_status_explosion.cpp.
#include "game/vehicles/vehicle_status.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "engine/render/particle_emitter.h"
#include "game/actors/damage/hit_effects.h"
#include "game/actors/factions/factions_manager.h"
#include "game/camera_input/collision/collision_markers.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/status/driver_status.h"
#include "game/player/entity_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/mounting.h"
#include "game/vehicles/vehicle_controller.h"

namespace game {
namespace {

using SmokeState = VehicleStatus::SmokeState;

/// Each stage holds while the share of health is above its threshold.
constexpr std::pair<float, SmokeState> kSmokeRates[] = {
    {0.75f, SmokeState::None},
    {0.5f, SmokeState::Low},
    {0.25f, SmokeState::Medium},
    {0, SmokeState::Critical},
};

// CarBurned deals it as one hit a second, through OnHit.
constexpr float kFireDamage = 10;  ///< each second

Ref<Player> ThePlayer() {
    return PlayerInteractionsManager::Instance()->Player();
}

}  // namespace

ENGINE_TYPE(VehicleStatus);

void VehicleStatus::Smoke::Describe(Description<Smoke>& type) {
    type.Field("SmokeState", &Smoke::SmokeState).Field("SmokeParticle", &Smoke::SmokeParticle);
}

void VehicleStatus::Describe(Description<VehicleStatus>& type) {
    type.Extends<HitEntity>()
        .Field("IsArmored", &VehicleStatus::IsArmored)
        .Field("AdditionalColliders", &VehicleStatus::AdditionalColliders)
        .Field("DestroyReplace", &VehicleStatus::DestroyReplace)
        .Field("DestroyOffset", &VehicleStatus::DestroyOffset)
        .Field("SmokePoint", &VehicleStatus::SmokePoint)
        .Field("CarSmokes", &VehicleStatus::CarSmokes)
        .Field("Explosion", &VehicleStatus::Explosion)
        .Field("ReplacementDestroyTime", &VehicleStatus::ReplacementDestroyTime);
}

void VehicleStatus::OnEnable() {
    if (!rootDrivableVehicle) rootDrivableVehicle = Host().FindInParents<DrivableVehicle>();
    // Restore runs before the vehicle goes back to its pool, so the next user does not get a dead
    // or burning one.
    PoolManager::Instance()->AddBeforeReturnEvent(rootDrivableVehicle, {this, &VehicleStatus::Restore});
}

void VehicleStatus::OnStart() {
    // Leaves health as it is; only the base setup, the Dead flag and the collider are dealt with.
    Initialization(false, true);
}

// The second argument is ignored: the base class is told to register in either case.
void VehicleStatus::Initialization(bool setUpHealth, bool /*registerInManager*/) {
    HitEntity::Initialization(setUpHealth, true);
    if (setUpHealth) {
        // A new use: the last one's smoke and fire go, while the camera's markers left with the last driver.
        RemoveSmoke();
        // Must follow RemoveSmoke, since use_ holds the reference by which the old smoke is
        // returned to its pool.
        use_ = {};
        Health.Current = Health.Max;
        UpdateSmokeState();
    }
    Dead = false;
    // A collider that is already set is kept.
    if (!MainCollider) MainCollider = Host().Find<engine::Collider>();
}

void VehicleStatus::Restore() {
    Dead = false;
    use_.Burned = false;
    Health.Setup();
    EntityManager::Instance()->Register(*this);
    // Comes after the health is set up, because the smoke stage is worked out from it.
    UpdateSmokeState();
}

float VehicleStatus::HealthProcent() const {
    // Rounds to tenths: 260 of 1000 gives 2.6, then 3, then 0.3, while 240 gives 0.2. The smoke
    // stages are chosen by this rounded share.
    return engine::Round(Health.Current * 10 / Health.Max) / 10;
}

Ref<HitEntity> VehicleStatus::GetVehicleDriver() const {
    return rootDrivableVehicle->CurrentDriver;
}

void VehicleStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    // A blast reaches one vehicle through several colliders, and the first may have sent it to the pool.
    if (!Host().IsActive()) return;
    // Asked before the damage is dealt, because a fatal hit gets the player out of the vehicle on
    // the way.
    const bool playerInside = PlayerInteractionsManager::Instance()->IsInside(*rootDrivableVehicle);
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // With a transformer player inside, a hit costs health but brings neither smoke nor fire.
    if (playerInside && ThePlayer()->IsTransformer) return;

    UpdateSmokeState();
    if (use_.SmokeState == SmokeState::Critical) IgniteCar();
    // Only the player's attacks from outside count. Fire damage has no owner and so never gets
    // here.
    if (!playerInside && owner && owner == ThePlayer()) WorsenRelations();
}

void VehicleStatus::WorsenRelations() {
    if (const Ref<HitEntity> driver = GetVehicleDriver()) FactionsManager::Instance()->PlayerAttackHuman(*driver);
}

void VehicleStatus::SpecifficEffect(Vec3 hitPos) {
    if (SparksHitEffect::instance) SparksHitEffect::instance->Emit(hitPos);
}

SmokeState VehicleStatus::CalculateSmokeState(float currentHpProcent) const {
    for (const auto& [threshold, state] : kSmokeRates) {
        if (currentHpProcent > threshold) return state;
    }
    return use_.SmokeState;
}

Ref<Object> VehicleStatus::GetCurrentSmoke(SmokeState state) const {
    // Null when no smoke is listed for the stage; the stage still changes, but nothing is shown.
    const auto smoke = std::ranges::find(CarSmokes, state, &Smoke::SmokeState);
    return smoke == CarSmokes.end() ? nullptr : smoke->SmokeParticle;
}

void VehicleStatus::UpdateSmokeState() {
    // Without a smoke point the stage stays at None, so OnHit never finds it Critical and the
    // vehicle does not catch fire.
    if (!SmokePoint) return;
    const SmokeState state = CalculateSmokeState(HealthProcent());
    // Stores the new stage and compares the old one, so smoke that is already right goes on
    // without a restart.
    if (std::exchange(use_.SmokeState, state) == state) return;

    RemoveSmoke();
    const Ref<Object> prefab = GetCurrentSmoke(state);
    if (!prefab) return;
    use_.Smoke = MountFromPool(*prefab, *SmokePoint);
    for (const auto& emitter : use_.Smoke->FindAllInChildren<engine::ParticleEmitter>()) emitter->Play();
}

void VehicleStatus::RemoveSmoke() {
    // Emptying the field first makes a second call harmless: the same object is not handed to the
    // pool twice.
    const Ref<Object> smoke = std::exchange(use_.Smoke, {});
    if (!smoke) return;
    for (const auto& emitter : smoke->FindAllInChildren<engine::ParticleEmitter>()) emitter->Stop();
    PoolManager::Instance()->ReturnToPool(smoke);
}

void VehicleStatus::IgniteCar() {
    // A fatal hit may already have put the vehicle in its pool. The Burned flag keeps a single
    // fire going, since each tick of CarBurned passes through OnHit, which calls this again while
    // the stage is Critical.
    if (!Host().IsActive() || use_.Burned) return;
    use_.Burned = true;
    // A vehicle may have no controller.
    if (rootDrivableVehicle->controller) rootDrivableVehicle->controller->DisableEngine();
    StartRoutine(CarBurned());
}

Routine VehicleStatus::CarBurned() {
    // Ends when a tick or another hit kills the vehicle, or when Repair stops the routine.
    while (!Dead) {
        OnHit(DamageType::Instant, nullptr, kFireDamage, Host().Position(), Host().Up(), 0);
        co_await engine::Seconds(1);
    }
}

void VehicleStatus::Repair(float amount) {
    Health.Change(amount);
    UpdateSmokeState();
    // Any repair puts out a fire, however small the amount. If the stage is still Critical
    // afterwards, the next hit lights it again.
    if (!std::exchange(use_.Burned, false)) return;
    if (rootDrivableVehicle->controller) rootDrivableVehicle->controller->EnableEngine();
    // Stops CarBurned, which would otherwise go on dealing damage with the Burned flag cleared.
    StopRoutines();
}

void VehicleStatus::SetCameraIgnoreCollision() {
    // Each added marker is remembered, so that RemoveCameraIgnoreCollision takes off just these.
    use_.IgnoreCollisions.push_back(Host().Add<IgnoreCollision>());
    for (const Ref<engine::Collider>& collider : AdditionalColliders) {
        use_.IgnoreCollisions.push_back(collider->Host().Add<IgnoreCollision>());
    }
    // Covers a vehicle that goes back to its pool while still driven, as when it explodes.
    PoolManager::Instance()->AddBeforeReturnEvent(rootDrivableVehicle,
                                                  {this, &VehicleStatus::RemoveCameraIgnoreCollision});
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    // The list is emptied as it is taken, so the call before pooling finds nothing left if the
    // markers were removed earlier.
    for (const Ref<IgnoreCollision>& marker : std::exchange(use_.IgnoreCollisions, {})) {
        if (marker) marker->Destroy();
    }
}

}  // namespace game
