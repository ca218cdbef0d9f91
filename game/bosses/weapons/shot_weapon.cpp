/*
 * Carries out the shots that a boss weapon clones into the world. Init starts each one: the smash
 * hurts at once, the rocket aims and then flies in OnStep until Explode, and the laser ring runs a
 * routine that clones further shots and calls their Init in turn. The smash and the rocket deal
 * their damage through HurtPlayerNear. None of them is destroyed by its hit; the timer set on
 * creation does that.
 */
#include "game/bosses/weapons/shot_weapon.h"

#include "engine/math/vector.h"
#include "engine/reflect/description.h"
#include "game/actors/damage/hit_entity.h"
#include "game/bosses/ai/state_controller.h"
#include "game/bosses/body/boss_manager.h"
#include "game/player/player_manager.h"

namespace game {

ENGINE_TYPE(ShotWeapon);
ENGINE_TYPE(SmashShot);
ENGINE_TYPE(RocketShot);
ENGINE_TYPE(LaserRingShot);

void SmashShot::Describe(Description<SmashShot>& type) {
    type.Extends<ShotWeapon>()
        .Field("m_Damage", &SmashShot::m_Damage)
        .Field("m_MaxLifeTime", &SmashShot::m_MaxLifeTime)
        .Field("m_ExplosionRadius", &SmashShot::m_ExplosionRadius)
        .Field("dmgType", &SmashShot::dmgType);
}

void RocketShot::Describe(Description<RocketShot>& type) {
    type.Extends<ShotWeapon>()
        .Field("m_Damage", &RocketShot::m_Damage)
        .Field("m_FlySpeed", &RocketShot::m_FlySpeed)
        .Field("m_MaxLifeTime", &RocketShot::m_MaxLifeTime)
        .Field("m_ExplosionRadius", &RocketShot::m_ExplosionRadius)
        .Field("m_DetectionRadius", &RocketShot::m_DetectionRadius)
        .Field("dmgType", &RocketShot::dmgType)
        .Field("m_Explotion", &RocketShot::m_Explotion)
        .Field("m_Model", &RocketShot::m_Model)
        .Field("m_Xoffset", &RocketShot::m_Xoffset)
        .Field("m_Yoffset", &RocketShot::m_Yoffset)
        .Field("m_Zoffset", &RocketShot::m_Zoffset);
}

void LaserRingShot::Describe(Description<LaserRingShot>& type) {
    type.Extends<ShotWeapon>()
        .Field("countShot", &LaserRingShot::countShot)
        .Field("m_MaxLifeTime", &LaserRingShot::m_MaxLifeTime)
        .Field("m_ShotPrefab", &LaserRingShot::m_ShotPrefab);
}

void ShotWeapon::LiveFor(float seconds) {
    CallAfter(seconds, [this] { Host().Destroy(); });
}

// Does nothing without a player manager or a target. The comparison is strict, so a player exactly
// at the radius is not hurt.
void ShotWeapon::HurtPlayerNear(Vec3 point, float radius, DamageType type, float damage) {
    const auto players = PlayerManager::Instance();
    if (!players) return;
    const Ref<HitEntity> target = players->PlayerAsTarget();
    if (!target) return;
    const Vec3 at = target->Host().Position();
    if (engine::Distance(at, point) < radius) target->OnHit(type, nullptr, damage, at, {}, 0);
}

void SmashShot::Init(float damageMul, Ref<BossManager> /*manager*/) {
    // Scales the clone's own field in place, so Init must run once for each clone; a second call
    // would multiply the damage again.
    m_Damage *= damageMul;
    HurtPlayerNear(Host().Position(), m_ExplosionRadius, dmgType, m_Damage);
}

void RocketShot::Init(float damageMul, Ref<BossManager> /*manager*/) {
    m_Damage *= damageMul;
    Cast();
}

void RocketShot::Cast() {
    startPosition = currentPosition = Host().Position();
    const auto players = PlayerManager::Instance();
    const Ref<HitEntity> target = players ? players->PlayerAsTarget() : nullptr;
    // Without a target the end is the start. The distance is then 0, LookAt is skipped for want of
    // a direction, and the rocket blows up on its first step.
    endPosition = target ? target->Host().Position() : startPosition;
    if (endPosition != startPosition) Host().LookAt(endPosition);
    distance = engine::Distance(startPosition, endPosition);
    active = true;
}

void RocketShot::OnStep() {
    if (!active) return;
    currentPosition = engine::MoveTowards(currentPosition, endPosition, m_FlySpeed * Time::kStep);
    // A rocket fired at its own spot has nowhere to go, and counts as there.
    const float t = distance > 0 ? 1 - engine::Distance(currentPosition, endPosition) / distance : 1;
    // Of a 30 m way with 7.5 m left, t is 0.75. The offsets go on top of the straight-line
    // position, which is kept apart in currentPosition, so they don't add up from step to step.
    Host().SetPosition(currentPosition + Vec3{m_Xoffset.Evaluate(t), m_Yoffset.Evaluate(t), m_Zoffset.Evaluate(t)});

    const auto players = PlayerManager::Instance();
    const Ref<HitEntity> target = players ? players->PlayerAsTarget() : nullptr;
    const bool playerNear =
        target && engine::Distance(target->Host().Position(), Host().Position()) < m_DetectionRadius;
    // Arrival is measured on the straight line, but the player's nearness from the bent position
    // where the rocket is shown.
    if (engine::Distance(currentPosition, endPosition) <= kArrivalDistance || playerNear) Explode();
}

void RocketShot::Explode() {
    // Stops further steps, so the rocket explodes once. Its object stays, with the explosion
    // switched on and the model off, until the life time ends.
    active = false;
    if (m_Explotion) m_Explotion->SetActive(true);
    if (m_Model) m_Model->SetActive(false);
    HurtPlayerNear(Host().Position(), m_ExplosionRadius, dmgType, m_Damage);
}

void LaserRingShot::Init(float damageMul, Ref<BossManager> manager) {
    StartRoutine(FireRing(damageMul, manager));
}

Routine LaserRingShot::FireRing(float damageMul, Ref<BossManager> manager) {
    // The boss is checked again after each wait, since it may have gone meanwhile. With 5 shots at
    // 0.5 s, they leave at about 0, 0.5, 1, 1.5 and 2 s.
    while (manager && countShot > 0) {
        const Vec3 from = manager->m_StateController->eyes->Position();
        Object& shot = m_ShotPrefab->Clone(from, Quat{});
        shot.Get<ShotWeapon>().Init(damageMul, manager);
        --countShot;
        co_await engine::Seconds(kShotInterval);
    }
}

}  // namespace game
