/*
 * Fires pooled rounds where the base gun casts damaging rays. Attacks begin with PrepareAttack,
 * which spends the ammo, and then send off a round with its payload or, when aimed too near, burst
 * at the aim point. The crosshair attack still casts a ray, but only to learn what is aimed at and
 * how far off it is.
 */
#include "game/weapons/projectiles/range_weapon_projectile.h"

#include "engine/physics/body.h"
#include "engine/reflect/description.h"
#include "engine/render/camera.h"
#include "game/actors/damage/hit_entity.h"
#include "game/core/pools/pool_manager.h"
#include "game/weapons/projectiles/homing_projectile.h"
#include "game/weapons/ranged/aiming.h"

namespace game {
namespace {

/// How far from the camera the aim point lies when the crosshair is on nothing.
constexpr float kOpenAimDistance = 100;

}  // namespace

ENGINE_TYPE(RangeWeaponProjectile);

void RangeWeaponProjectile::Describe(Description<RangeWeaponProjectile>& type) {
    type.Extends<RangedWeapon>()
        .Field("Projectile", &RangeWeaponProjectile::Projectile)
        .Field("ProjectileSpeedRate", &RangeWeaponProjectile::ProjectileSpeedRate)
        .Field("CurveRate", &RangeWeaponProjectile::CurveRate)
        .Field("BaseRigidbody", &RangeWeaponProjectile::BaseRigidbody);
}

void RangeWeaponProjectile::Attack(HitEntity& owner) {
    if (!PrepareAttack()) return;
    Vec3 direction;
    const CastResult result =
        IAiming::Instance()->ShootFromCamera(owner, GetScatterVector(), direction, AttackDistance, this, true);
    const Vec3 aimPoint = result.TargetObject
                              ? result.HitPosition
                              : engine::Camera::Main()->Host().Position() + direction * kOpenAimDistance;

    if (result.RayLength < MinDistanceForShoot) {
        BurstAt(aimPoint, direction, result.HitEntity);
    } else {
        const Vec3 toAim = aimPoint - Muzzle->Position();
        // The aim point can lie behind the muzzle, which makes the dot product negative. A round
        // sent there would fly backwards, so it takes the ray's direction instead.
        Launch(Dot(toAim, Muzzle->Forward()) < 0 ? direction : toAim);
    }
    OnShootAlarm({});
}

void RangeWeaponProjectile::Attack(HitEntity&, Vec3 direction) {
    if (!PrepareAttack()) return;
    Launch(direction);
    OnShootAlarm({});
}

void RangeWeaponProjectile::HomingAttack(HitEntity&, Vec3 targetPosition) {
    if (!PrepareAttack()) return;
    // No push is given, as the round steers itself from Init on.
    TakeRound().Get<HomingProjectile>().Init(targetPosition, WeaponOwner, RoundPayload());
    OnShootAlarm({});
}

void RangeWeaponProjectile::HomingAttack(HitEntity& owner, HitEntity& target) {
    if (!PrepareAttack() || &owner == &target) return;
    TakeRound().Get<HomingProjectile>().Init(target, WeaponOwner, RoundPayload());
    OnShootAlarm(target);
}

Object& RangeWeaponProjectile::TakeRound() const {
    // The muzzle's pose does more than place the round: Init takes the launch point from it, and a
    // homing round turns its FirstPoint by it.
    return PoolManager::Instance()->GetFromPool(Projectile, Muzzle->Position(), Muzzle->Rotation());
}

Projectile::Payload RangeWeaponProjectile::RoundPayload() const {
    // explosionMaxDamage stays at kKeep, so the round explodes with its own damage.
    return {.projectileDamage = Damage,
            .damageType = WeaponDamageType,
            .damageReduction = DefenceIgnorence,
            .flightRange = AttackDistance};
}

void RangeWeaponProjectile::Launch(Vec3 direction) const {
    const Vec3 carried = BaseRigidbody ? BaseRigidbody->Velocity() : Vec3();
    // CurveRate is added after normalising, so the distance to the aim point doesn't change the
    // arc. At 50 m/s and a rate of 0.1, a level shot gets 50 forward and 5 up, plus the carrier's
    // velocity.
    const Vec3 velocity = carried + ProjectileSpeedRate * (direction.Normalized() + CurveRate * Vec3::Up());
    const Object& round = TakeRound();
    round.Get<engine::Body>().AddForce(velocity, engine::Push::VelocityChange);
    // Qualified, because the field Projectile hides the class name in here.
    round.Get<game::Projectile>().Init(WeaponOwner, RoundPayload());
}

// No round leaves the pool: the figures are read from the template's own component, and only the
// explosion is taken.
void RangeWeaponProjectile::BurstAt(Vec3 point, Vec3 direction, Ref<HitEntity> victim) const {
    const auto& round = Projectile->Get<game::Projectile>();
    if (victim) {
        if (DebugLog) Log::Info("{}", victim->Label());
        victim->OnHit(round.HitDamageType, WeaponOwner, round.ProjectileDamage, point, direction, 0);
    }
    if (const Ref<IBlast> explosion = round.TakeExplosion(point)) {
        explosion->SetOff(WeaponOwner, round.ExplosionDamage, round.ExplosionRange, round.ExplosionForce);
    }
}

}  // namespace game
