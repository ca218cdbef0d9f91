/*
 * Gives pooled rounds their shared life: Init records the flight, each step checks whether it is
 * over, and DeInit wipes the round and returns it to the pool. Derived classes decide what a
 * contact does, with Strike and the explosion helpers. Strike and ExplodePlainly read the owner
 * from the flight, so they must run before DeInit.
 */
#include "game/weapons/projectiles/projectile.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/reflect/description.h"
#include "engine/render/trail_renderer.h"
#include "game/actors/damage/hit_entity.h"
#include "game/core/pools/pool_manager.h"

namespace game {

void Projectile::Describe(Description<Projectile>& type) {
    type.Field("ExplosionPrefab", &Projectile::ExplosionPrefab)
        .Field("Trail", &Projectile::Trail)
        .Field("ExplosionRange", &Projectile::ExplosionRange)
        .Field("ExplosionDamage", &Projectile::ExplosionDamage)
        .Field("ExplosionForce", &Projectile::ExplosionForce)
        .Field("ProjectileDamage", &Projectile::ProjectileDamage)
        .Field("HitDamageType", &Projectile::HitDamageType)
        .Field("DefenceIgnorance", &Projectile::DefenceIgnorance);
}

void Projectile::Init(Ref<HitEntity> projectileOwner, const Payload& payload) {
    // The launch point is read from the host, so the round has to be in place before Init.
    flight_ = {.Owner = projectileOwner, .Start = Host().Position(), .Range = payload.flightRange};
    HitDamageType = payload.damageType;
    DefenceIgnorance = payload.damageReduction;
    if (payload.explosionMaxDamage != kKeep) ExplosionDamage = payload.explosionMaxDamage;
    if (payload.projectileDamage != kKeep) ProjectileDamage = payload.projectileDamage;
    SetTrailActive(true);
}

void Projectile::DeInit() {
    SetTrailActive(false);
    if (const auto body = Host().Find<engine::Body>()) {
        // Without this, a reused round would start with the speed and spin of its last flight.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    flight_ = {};
    PoolManager::Instance()->ReturnToPool(this);
}

void Projectile::OnStep() {
    EndFlightIfOver();
}

bool Projectile::EndFlightIfOver() {
    flight_.Seconds += Time::Delta();
    // With a range of 30 the round ends once it is more than 30 m from its start, however long
    // that takes; with 0 it ends after 5 seconds, wherever it is.
    const bool isOver = flight_.Range > 0 ? Distance(Host().Position(), flight_.Start) > flight_.Range
                                          : flight_.Seconds > kFlightWithoutRange;
    if (isOver) DeInit();
    return isOver;
}

Ref<IBlast> Projectile::TakeExplosion(Vec3 position) const {
    return PoolManager::Instance()->GetFromPool<IBlast>(ExplosionPrefab, position);
}

void Projectile::SetTrailActive(bool value) const {
    if (!Trail) return;
    // Old points would otherwise draw a streak from the end of the last flight to the new launch
    // point.
    if (value) Trail->Clear();
    Trail->SetEnabled(value);
}

void Projectile::Strike(const engine::Contact& contact, DamageType damageType, float defenceReduction) const {
    const Ref<HitEntity> victim = contact.Other->Host().Find<HitEntity>();
    // Scenery has no HitEntity, so nothing is hurt, and the caller goes on to explode.
    if (!victim) return;
    // The first point stands for the whole contact.
    const auto [position, normal] = contact.Points.at(0);
    victim->OnHit(damageType, flight_.Owner, ProjectileDamage, position, normal, defenceReduction);
}

void Projectile::ExplodePlainly() const {
    if (const Ref<IBlast> explosion = TakeExplosion(Host().Position())) {
        explosion->SetOff(flight_.Owner, ExplosionDamage, ExplosionRange);
    }
}

}  // namespace game
