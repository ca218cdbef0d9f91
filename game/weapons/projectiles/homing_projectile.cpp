/*
 * Steers a round in legs, each measured from where it began. A launch chooses the legs, OnStep
 * advances the present one, and a contact or the end of the flight closes the course through
 * DeInit. DeInit also switches the collider off again, so that the next launch starts unarmed.
 */
#include "game/weapons/projectiles/homing_projectile.h"

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "game/actors/damage/body_part_damage_reciever.h"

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
    // kKeep makes the base Init leave ExplosionDamage alone, even for the launch without a
    // payload, which asks for 0.
    withOwnExplosion.explosionMaxDamage = kKeep;
    Projectile::Init(projectileOwner, withOwnExplosion);
    course_ = {};
    BeginLeg(Leg::Unguided);
}

void HomingProjectile::Init(Vec3 position, Ref<HitEntity> projectileOwner, const Payload& payload) {
    Launch(Leg::ToPosition, projectileOwner, payload);
    course_.End = position;
}

void HomingProjectile::Init(Ref<HitEntity> target, Ref<HitEntity> projectileOwner, const Payload& payload) {
    Launch(Leg::ToTarget, projectileOwner, payload);
    course_.Target = WholeOf(target);
}

void HomingProjectile::Launch(Leg secondLeg, Ref<HitEntity> projectileOwner, const Payload& payload) {
    Projectile::Init(projectileOwner, payload);
    // The waypoint is fixed in the world at launch, so later turns of the round don't move it. The
    // round must already have its launch position and rotation.
    course_ = {.Second = secondLeg, .Waypoint = Host().Position() + Host().DirectionToWorld(FirstPoint)};
    BeginLeg(Leg::ToFirstPoint);
}

void HomingProjectile::BeginLeg(Leg leg) {
    course_.Now = leg;
    // HomingStep counts from LegStart, so the two are reset together; a step left from the last
    // leg would make the round jump ahead.
    course_.LegStart = Host().Position();
    course_.HomingStep = 0;
}

void HomingProjectile::OnStep() {
    // An ended flight has already been cleared and pooled, so nothing below may run.
    if (EndFlightIfOver()) return;
    // Checked on both legs, as a pooled target may be back in play elsewhere by the second.
    if (course_.Target && !course_.Target->IsLive()) course_.Target = {};

    switch (course_.Now) {
        case Leg::None: break;
        case Leg::Unguided:
            if (Distance(Host().Position(), course_.LegStart) >= kArmingDistance) SetArmed(true);
            break;
        case Leg::ToFirstPoint:
            if (Approach(course_.Waypoint, course_.Waypoint) > kAtFirstPoint) break;
            BeginLeg(course_.Second);
            SetArmed(true);
            break;
        case Leg::ToTarget: FollowTarget(); break;
        case Leg::ToPosition:
            // From here nothing steers the round: it waits for a contact or for the end of its
            // flight.
            if (Approach(course_.End, course_.End) <= kAtEnd) course_.Now = Leg::None;
            break;
    }
}

float HomingProjectile::Approach(Vec3 goal, Vec3 lookPoint) {
    // The round is placed by the whole distance covered since the leg began, not by a step from
    // where it is. At 10 m/s, half a second puts it 5 m along the line to the goal, and a moving
    // goal swings that line about the leg's start.
    course_.HomingStep += Time::Delta() * Speed;
    Host().SetPosition(MoveTowards(course_.LegStart, goal, course_.HomingStep));
    Host().LookAt(lookPoint);
    return Distance(Host().Position(), goal);
}

void HomingProjectile::FollowTarget() {
    if (course_.Target) {
        Approach(course_.Target->AimPoint(), course_.Target->Host().Position());
    } else {
        // Until now the position was set directly; from here the body's velocity carries the
        // round.
        Host().Get<engine::Body>().SetVelocity(Host().Forward() * Speed);
        course_.Now = Leg::None;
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
    course_ = {};
    Projectile::DeInit();
}

}  // namespace game
