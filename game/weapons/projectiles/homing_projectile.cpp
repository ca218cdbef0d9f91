#include "game/weapons/projectiles/homing_projectile.h"

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "game/npc/status/body_part_damage_reciever.h"

namespace game {
namespace {

// Metres
constexpr float kArmingDistance = 1.2f;
constexpr float kAtFirstPoint = 0.1f;
constexpr float kAtEnd = 0.01f;

}  // namespace

ENGINE_TYPE(HomingProjectile);

void HomingProjectile::Describe(Description<HomingProjectile>& type) {
    type.Extends<Projectile>()
        .Field("FirstPoint", &HomingProjectile::FirstPoint)
        .Field("Speed", &HomingProjectile::Speed);
}

void HomingProjectile::Init(Ref<HitEntity> projectileOwner, const Payload& payload) {
    Payload withOwnExplosion = payload;
    withOwnExplosion.explosionMaxDamage = kKeep;
    Projectile::Init(projectileOwner, withOwnExplosion);
    BeginLeg(Leg::Unguided);
}

void HomingProjectile::Init(Vec3 position, Ref<HitEntity> projectileOwner, const Payload& payload) {
    endPosition = position;
    Launch(Leg::ToPosition, projectileOwner, payload);
}

void HomingProjectile::Init(Ref<HitEntity> target, Ref<HitEntity> projectileOwner, const Payload& payload) {
    currentTarget = WholeOf(target);
    Launch(Leg::ToTarget, projectileOwner, payload);
}

void HomingProjectile::Launch(Leg secondLeg, Ref<HitEntity> projectileOwner, const Payload& payload) {
    Projectile::Init(projectileOwner, payload);
    currentTargetPos = Host().Position() + Host().DirectionToWorld(FirstPoint);
    secondLeg_ = secondLeg;
    BeginLeg(Leg::ToFirstPoint);
}

void HomingProjectile::BeginLeg(Leg leg) {
    leg_ = leg;
    startPosition = Host().Position();
    homingStep = 0;
}

void HomingProjectile::OnStep() {
    // Checked on both legs, as a pooled target may be back in play elsewhere by the second.
    if (currentTarget && !currentTarget->IsLive()) currentTarget = {};

    switch (leg_) {
        case Leg::None: break;
        case Leg::Unguided:
            if (Distance(Host().Position(), startPosition) >= kArmingDistance) SetArmed(true);
            break;
        case Leg::ToFirstPoint:
            if (Approach(currentTargetPos, currentTargetPos) > kAtFirstPoint) break;
            BeginLeg(secondLeg_);
            SetArmed(true);
            break;
        case Leg::ToTarget: FollowTarget(); break;
        case Leg::ToPosition:
            if (Approach(endPosition, endPosition) <= kAtEnd) leg_ = Leg::None;
            break;
    }
}

float HomingProjectile::Approach(Vec3 goal, Vec3 lookPoint) {
    homingStep += Time::Delta() * Speed;
    Host().SetPosition(MoveTowards(startPosition, goal, homingStep));
    Host().LookAt(lookPoint);
    return Distance(Host().Position(), goal);
}

void HomingProjectile::FollowTarget() {
    if (currentTarget) {
        Approach(currentTarget->AimPoint(), currentTarget->Host().Position());
    } else {
        Host().Get<engine::Body>().SetVelocity(Host().Forward() * Speed);
        leg_ = Leg::None;
    }
}

void HomingProjectile::SetArmed(bool armed) const {
    Host().Get<engine::SphereCollider>().SetEnabled(armed);
}

void HomingProjectile::OnContactEnter(const engine::Contact& contact) {
    Strike(contact, DamageType::Explosion, 0);
    onHit();
}

void HomingProjectile::onHit() {
    ExplodePlainly();
    DeInit();
}

void HomingProjectile::DeInit() {
    SetArmed(false);
    leg_ = Leg::None;
    currentTarget = {};
    Projectile::DeInit();
}

}  // namespace game
