#pragma once

#include "game/weapons/projectiles/projectile.h"

namespace game {

/// A round that flies on physics alone. The player's explosion stats strengthen it.
class BallisticProjectile : public Projectile {
public:
    using Projectile::Init;
    void Init(Ref<HitEntity> projectileOwner, const Payload& payload) override;
    void onHit() override;

private:
    void OnContactEnter(const engine::Contact& contact) override;

    float finalExplosionDamage = 0;
    float finalExplosionForce = 0;
};

/// A ballistic round that leaves a lingering EffectArea where it bursts.
class EffectAreaProjectile : public BallisticProjectile {
public:
    Ref<Object> AreaEffectPrefab;
    float ReturnToPoolDelay = 5;  ///< seconds that the area stays after its effect is over

    static void Describe(Description<EffectAreaProjectile>& type);

private:
    void OnContactEnter(const engine::Contact& contact) override;
};

}  // namespace game
