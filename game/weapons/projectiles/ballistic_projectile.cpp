/*
 * Carries a physics-driven round from launch to burst. Init works out the blast once, a contact
 * strikes the victim and then sets off the explosion, and DeInit clears the launch's state and
 * hands the round back to the pool. The area round follows the same path and leaves an effect
 * behind.
 */
#include "game/weapons/projectiles/ballistic_projectile.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/reflect/description.h"
#include "game/actors/body/hero.h"
#include "game/actors/damage/hit_entity.h"
#include "game/core/pools/pool_manager.h"
#include "game/weapons/areas/effect_area.h"

namespace game {
namespace {

bool IsOnPlayersSide(const Ref<HitEntity>& entity) {
    return entity && entity->Faction == Faction::Player;
}

}  // namespace

ENGINE_TYPE(BallisticProjectile);
ENGINE_TYPE(EffectAreaProjectile);

void BallisticProjectile::Init(Ref<HitEntity> projectileOwner, const Payload& payload) {
    Projectile::Init(projectileOwner, payload);
    // The base Init has already applied the payload's explosion damage. The multipliers go into
    // blast_ and not into ExplosionDamage, so reuse can't compound them: 100 at 1.5 gives 150 on
    // each launch.
    blast_ = {.Damage = ExplosionDamage, .Force = ExplosionForce};
    if (const auto hero = projectileOwner.As<IHero>()) {
        blast_.Damage *= hero->Stat(StatsList::ExplosionDamageMult);
        blast_.Force *= hero->Stat(StatsList::ExplosionForceMult);
    }
}

void BallisticProjectile::DeInit() {
    blast_ = {};
    Projectile::DeInit();
}

void BallisticProjectile::OnContactEnter(const engine::Contact& contact) {
    // Between two of the player's side the round neither hurts nor bursts. Scenery has no
    // HitEntity, so it still sets the round off.
    if (IsOnPlayersSide(Owner()) && IsOnPlayersSide(contact.Other->Host().Find<HitEntity>())) return;
    Strike(contact, HitDamageType, DefenceIgnorance);
    onHit();
}

void BallisticProjectile::onHit() {
    if (const Ref<IBlast> explosion = TakeExplosion(Host().Position())) {
        explosion->SetOff(Owner(), blast_.Damage, ExplosionRange, blast_.Force);
    }
    // Last, because it clears the owner and the blast that the explosion needs.
    DeInit();
}

void EffectAreaProjectile::Describe(Description<EffectAreaProjectile>& type) {
    type.Extends<BallisticProjectile>()
        .Field("AreaEffectPrefab", &EffectAreaProjectile::AreaEffectPrefab)
        .Field("ReturnToPoolDelay", &EffectAreaProjectile::ReturnToPoolDelay);
}

void EffectAreaProjectile::OnContactEnter(const engine::Contact& contact) {
    Strike(contact, HitDamageType, DefenceIgnorance);
    ExplodePlainly();

    const Ref<PoolManager> pools = PoolManager::Instance();
    Object& object = pools->GetFromPool(AreaEffectPrefab, Host().Position());
    object.LookAt({}, contact.Impulse);
    auto& area = object.Get<EffectArea>();
    area.Activate(Owner());
    // The area outlives the round. With an effect of 10 seconds and a delay of 5, it goes back
    // after 15.
    pools->ReturnToPoolWithDelay(object, area.EffectDuration + ReturnToPoolDelay);
    DeInit();
}

}  // namespace game
