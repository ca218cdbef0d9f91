#pragma once

#include "game/weapons/projectiles/projectile.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace engine {
class Body;
}

namespace game {

/// A launcher: its shot is a projectile from the pool, which deals its own damage.
class RangeWeaponProjectile : public RangedWeapon {
public:
    /// Aimed at something nearer than this, the round goes off at once.
    static constexpr float MinDistanceForShoot = 1;

    Ref<Object> Projectile;
    float ProjectileSpeedRate = 50;   ///< m/s
    float CurveRate = 0;              ///< how much of world up is added to the aim
    Ref<engine::Body> BaseRigidbody;  ///< a carrier, whose velocity the round takes along

    using RangedWeapon::Attack;
    void Attack(HitEntity& owner) override;
    void Attack(HitEntity& owner, Vec3 direction) override;

    /// These need a HomingProjectile.
    void HomingAttack(HitEntity& owner, Vec3 targetPosition);
    void HomingAttack(HitEntity& owner, HitEntity& target);

    static void Describe(Description<RangeWeaponProjectile>& type);

private:
    Object& TakeRound() const;
    game::Projectile::Payload RoundPayload() const;
    void Launch(Vec3 direction) const;
    void BurstAt(Vec3 point, Vec3 direction, Ref<HitEntity> victim) const;
};

}  // namespace game
