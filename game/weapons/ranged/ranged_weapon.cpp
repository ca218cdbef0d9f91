/*
 * Runs a gun's shot from the question of whether it may fire to the effects of each ray.
 * GetRangedAttackState decides, PrepareAttack commits the shot and spends the ammo, IAiming casts
 * the rays, and ResolveRay deals out damage, trace, events and alarm. The presence of a hero
 * changes the aim, the scatter and whether an alarm is raised. Subclasses can replace the state
 * query or the attacks and keep the rest.
 */
#include "game/weapons/ranged/ranged_weapon.h"

#include "engine/audio/sound_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "game/actors/body/hero.h"
#include "game/actors/damage/hit_entity.h"
#include "game/actors/factions/factions_manager.h"
#include "game/core/globals/layer_names.h"
#include "game/player/entity_manager.h"
#include "game/weapons/ranged/aiming.h"
#include "game/weapons/shot_effects/weapon_manager.h"

namespace game {

ENGINE_TYPE(RangedWeapon);

void RangedWeapon::Describe(Description<RangedWeapon>& type) {
    type.Extends<Weapon>()
        .Field("RangedWeaponType", &RangedWeapon::RangedWeaponType)
        .Field("BigGun", &RangedWeapon::BigGun)
        .Field("ShotSfx", &RangedWeapon::ShotSfx)
        .Field("Tracer", &RangedWeapon::Tracer)
        .Field("RechargeSound", &RangedWeapon::RechargeSound)
        .Field("ShotgunBulletsCount", &RangedWeapon::ShotgunBulletsCount)
        .Field("RechargeDelay", &RangedWeapon::RechargeDelay)
        .Field("ScatterAngle", &RangedWeapon::ScatterAngle)
        .Field("FireKickPower", &RangedWeapon::FireKickPower)
        .Field("IsFiniteAmmo", &RangedWeapon::IsFiniteAmmo)
        .Field("ShootAlarmRange", &RangedWeapon::ShootAlarmRange)
        .Field("Muzzle", &RangedWeapon::Muzzle)
        .Field("IgnoreMuzzleDirection", &RangedWeapon::IgnoreMuzzleDirection)
        .Field("RangedFireDistanceNPC", &RangedWeapon::RangedFireDistanceNPC)
        .Field("AmmoCartridgeCapacity", &RangedWeapon::AmmoCartridgeCapacity)
        .Field("AmmoOutOfCartridgeCount", &RangedWeapon::AmmoOutOfCartridgeCount)
        .Field("EnergyCost", &RangedWeapon::EnergyCost);
}

void RangedWeapon::OnStart() {
    Weapon::OnStart();
    Archetype = WeaponArchetype::Ranged;
    if (DebugLog) Log::Info("{}", MaxScatterRadius());
    // A muzzle set beforehand wins over the search by name. Failing to find one is only logged, as
    // the ray attacks here can work from the owner instead.
    if (!Muzzle) Muzzle = Host().FindChild(MuzzleName);
    if (!Muzzle) Log::Error("Can't find Muzzle");
    // With no parts listed, the whole host is what ShowModel switches.
    if (WeaponObjects.empty()) WeaponObjects = {Host()};
}

void RangedWeapon::OnFrame() {
    // A big gun shows only for a while after its last state query, so asking for the state keeps
    // it in view. During a recharge its visibility is left as it is.
    if (BigGun && !IsRecharging) ShowModel(Time::Now() <= LastGetStateTime + TimeToDisableBigGunModel);
}

void RangedWeapon::ShowModel(bool shown) const {
    for (const Ref<Object>& part : WeaponObjects) part->SetActive(shown);
}

RangedAttackState RangedWeapon::GetRangedAttackState() {
    if (const RangedAttackState hindrance = Hindrance(); hindrance != RangedAttackState::None) return hindrance;
    if (!IsCartridgeEmpty()) return RangedAttackState::Shoot;
    CheckRecharge();
    // Hindrance has ruled out a recharge already under way, so IsRecharging is true here only if
    // CheckRecharge has just begun one. A gun with an EnergyCost reports Idle even then.
    return IsRecharging && EnergyCost == 0 ? RangedAttackState::Recharge : RangedAttackState::Idle;
}

// Gives the first reason not to fire, with a friend in the line of fire ahead of cooldown and
// recharge; None means that only the ammo is left to check. Each call also stamps the time that
// OnFrame shows a big gun by.
RangedAttackState RangedWeapon::Hindrance() {
    LastGetStateTime = Time::Now();
    if (IsAimedAtFriend()) return RangedAttackState::ShootInFriendly;
    if (IsOnCooldown()) return RangedAttackState::Idle;
    return IsRecharging ? RangedAttackState::Recharge : RangedAttackState::None;
}

bool RangedWeapon::IsAimedAtFriend() const {
    if (!WeaponOwner || !Muzzle) return false;
    // The hero is judged by the crosshair, anyone else by where the body faces, not the muzzle.
    const engine::Ray ray = hero ? IAiming::Instance()->GetCameraScreenPointToRay()
                                 : engine::Ray(Muzzle->Position(), WeaponOwner->Host().Forward());

    // The camera's ray can pass through the shooter, who is in nobody's line of fire.
    for (const engine::RayHit& hit :
         engine::Physics::CastRayAll(ray, AttackDistance, LayerMask::Named({layer_names::kCharacter}))) {
        if (hit.Collider->Host().IsUnder(WeaponOwner->Host())) continue;
        const Ref<HitEntity> entity = hit.Collider->Host().Find<HitEntity>();
        // The first hit outside the shooter settles the answer; later hits aren't looked at, and
        // one without a HitEntity counts as no friend.
        return entity &&
               FactionsManager::Instance()->GetRelations(entity->Faction, WeaponOwner->Faction) == Relations::Friendly;
    }
    return false;
}

// The gate that each attack passes. Once it returns true, the cooldown has started and the ammo is
// spent, so call it once per attack and not as a test.
bool RangedWeapon::PrepareAttack() {
    if (GetRangedAttackState() != RangedAttackState::Shoot) return false;
    lastAttackTime = Time::Now();
    ChangeAmmo(-1);
    PerformAttackEvent(*this);
    return true;
}

void RangedWeapon::Attack(HitEntity& owner) {
    const Ref<IAiming> targeting = IAiming::instance;
    if (!PrepareAttack() || !targeting) return;
    // The shot has cost one unit of ammo however many rays it has, and each ray gets a scatter of
    // its own.
    for (int ray = 0; ray < RayCount(); ++ray) {
        Vec3 direction;
        const CastResult result =
            targeting->ShootFromCamera(owner, GetScatterVector(), direction, AttackDistance, this, true);
        ResolveRay(owner, result, direction);
    }
}

void RangedWeapon::Attack(HitEntity& owner, Vec3 direction) {
    const Ref<IAiming> targeting = IAiming::instance;
    if (!PrepareAttack() || !targeting) return;
    for (int ray = 0; ray < RayCount(); ++ray) {
        // The sum is no longer of unit length, so it is normalised for the cast from the muzzle.
        const Vec3 scattered = direction + GetScatterVector();
        const CastResult result =
            Muzzle ? targeting->ShootFromAt(owner, Muzzle->Position(), scattered.Normalized(), AttackDistance)
                   : targeting->ShootAt(owner, scattered, AttackDistance);
        ResolveRay(owner, result, scattered);
    }
}

void RangedWeapon::Attack(HitEntity& owner, Ref<HitEntity> victim) {
    // Returns before PrepareAttack, so a shot at nobody costs no ammo.
    if (!victim) return;
    // Goes through the virtual overload, so a launcher that overrides it sends a projectile from
    // here too.
    Attack(owner, Muzzle ? (victim->AimPoint() - Muzzle->Position()).Normalized()
                         : victim->Host().Position() - owner.Host().Position());
}

void RangedWeapon::ResolveRay(HitEntity& owner, const CastResult& result, Vec3 direction) {
    // Damage and the hit sound need an enemy with a HitEntity; everything below happens for misses
    // as well, once per ray.
    if (result.TargetType == TargetType::Enemy && result.HitEntity) {
        InflictDamageEvent(*this, owner, *result.HitEntity, result.HitPosition, result.HitVector, DefenceIgnorence);
        PlayHitSound(result.HitPosition);
    }
    MakeShootTrace(direction);
    // Both are set before the event, so that its listeners read this ray's figures. After several
    // rays, the last one's remain.
    LastHitDirectionVector = direction;
    LastHitPosition = result.HitPosition;
    AfterAttackEvent.Raise(*this);
    OnShootAlarm(result.HitEntity);
}

// The radius of the scatter circle at a distance of 1: 45 degrees give 1, and 5 degrees about
// 0.087.
float RangedWeapon::MaxScatterRadius() const {
    return engine::Tan(engine::ToRadians(ScatterAngle));
}

Vec3 RangedWeapon::GetScatterVector() const {
    if (ScatterAngle == 0) return {};
    // Squared, so that most shots land near the centre.
    float radius = engine::Square(Random().Value()) * MaxScatterRadius();
    if (hero) radius *= hero->Stat(StatsList::ScatterBullets);
    const float angle = Random().Range(0.0f, 2 * engine::kPi);
    // With a scatter angle but no muzzle, the gun must have an owner, whose axes are used instead.
    const Object& basis = Muzzle ? *Muzzle : WeaponOwner->Host();
    // The offset lies across the basis's forward axis, so it is meant to be added to a direction.
    return basis.DirectionToWorld({radius * std::cos(angle), radius * std::sin(angle), 0});
}

void RangedWeapon::MakeShotFlash() const {
    if (Muzzle && WeaponManager::instance) WeaponManager::instance->StartShootSFX(*Muzzle, ShotSfx);
}

void RangedWeapon::MakeShootTrace(Vec3 directionVector) const {
    if (Tracer && Muzzle && WeaponManager::instance)
        WeaponManager::instance->StartTraceSfx(*Muzzle, ShotSfx, directionVector);
}

void RangedWeapon::OnShootAlarm(Ref<HitEntity> victim) const {
    // Only a hero's gun raises the alarm, and a range of 0 makes it silent. The victim may be
    // empty, as after a miss.
    if (!hero || !WeaponOwner || ShootAlarmRange <= 0) return;
    EntityManager::Instance()->OverallAlarm(WeaponOwner, victim, (Muzzle ? *Muzzle : Host()).Position(),
                                            ShootAlarmRange);
}

}  // namespace game
