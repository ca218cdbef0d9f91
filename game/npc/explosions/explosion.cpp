/*
 * Carries out a whole blast within one call of Init: it stores the figures, emits the effect,
 * deals with the colliders in range and returns the instance to the pool. ImpactOn works out what
 * reaches a collider, and Explode routes it by the kind of component found on it. An entity with
 * several colliders is hurt once per blast, which explodedEntities keeps track of. The object has
 * to be in place beforehand, since distances, directions and blocking are measured from its
 * position.
 */
#include "game/npc/explosions/explosion.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "game/actors/body/human.h"
#include "game/actors/damage/body_part_damage_reciever.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/explosions/explosion_sfx.h"
#include "game/npc/ragdoll/ragdoll_damage_reciever.h"
#include "game/npc/ragdoll/ragdoll_mark.h"
#include "game/npc/ragdoll/ragdoll_status.h"
#include "game/npc/ragdoll/ragdoll_wake_uper.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"
#include "game/world/props/pseudo_dynamic_object.h"

namespace game {
namespace {

// ExplodeRigidbody leaves lighter bodies unpushed.
constexpr float kMinMassToBeExploded = 4.5f;  // kg
// How far a vehicle's throw leans upwards, against a unit direction.
constexpr float kLeastVehicleLift = 0.3f;
constexpr float kMostVehicleLift = 1;

}  // namespace

ENGINE_TYPE(Explosion);

void Explosion::Describe(Description<Explosion>& type) {
    type.Field("AffectedLayerMask", &Explosion::AffectedLayerMask)
        .Field("ExplosionBlockerLayerMask", &Explosion::ExplosionBlockerLayerMask)
        .Field("ExplosionFxPrefab", &Explosion::ExplosionFxPrefab)
        .Field("ExplosionRange", &Explosion::ExplosionRange)
        .Field("MaxDamage", &Explosion::MaxDamage)
        .Field("DamageType", &Explosion::DamageType)
        .Field("ChangeHumanOnRagdoll", &Explosion::ChangeHumanOnRagdoll)
        .Field("MaxForce", &Explosion::MaxForce)
        .Field("ForceMultipliers", &Explosion::ForceMultipliers);
}

void Explosion::Init() {
    // Forgets the initiator only; damage, range and force keep their last values.
    blast_ = {};
}

void Explosion::Init(Ref<HitEntity> initiator, const Ignored& ignored) {
    Init(initiator, MaxDamage, ExplosionRange, ignored);
}

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, float explosionForce,
                     const Ignored& ignored) {
    // Set before delegating, because the call below runs the entire blast.
    MaxForce = explosionForce;
    Init(initiator, maxDamage, explosionRange, ignored);
}

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, const Ignored& ignored) {
    blast_.Initiator = initiator;
    MaxDamage = maxDamage;
    ExplosionRange = explosionRange;

    ExplosionSFX::Instance()->Emit(Host().Position(), ExplosionFxPrefab);
    ExplosionProcess(ignored);
    // Comes last, as the blast reads this object's position and fields until then.
    PoolManager::Instance()->ReturnToPool(this);
}

void Explosion::ExplosionProcess(const Ignored& ignored) {
    for (const auto& collider : engine::Physics::OverlapSphere(Host().Position(), ExplosionRange, AffectedLayerMask)) {
        // An earlier victim may have taken this one with it, into a pool far from here.
        if (!collider || !collider->IsLive()) continue;
        Object& target = collider->Host();
        const auto holdsTarget = [&](const Ref<Object>& spared) { return spared && target.IsUnder(*spared); };
        if (std::ranges::none_of(ignored, holdsTarget)) Explode(target, ImpactOn(*collider));
    }
    explodedEntities.clear();
}

// Measures to the nearest point of the collider's bounding box, so a large object is judged by its
// near side. With a range of 10, damage 100 and force 1000, a point 4 m away gets a share of 0.6:
// damage 60 and force 600. A centre inside the box gives a zero offset and the full share.
Explosion::Impact Explosion::ImpactOn(const engine::Collider& collider) const {
    const Vec3 point = collider.WorldBounds().ClosestPoint(Host().Position());
    const Vec3 offset = point - Host().Position();
    const float share = 1 - engine::InverseLerp(0, ExplosionRange, offset.Length());
    return {point, offset.Normalized(), MaxDamage * share, MaxForce * share};
}

bool Explosion::TargetIsBlocked(Vec3 targetPos) const {
    return engine::Physics::CastLine(Host().Position(), targetPos, ExplosionBlockerLayerMask).has_value();
}

// The first match wins, so the order matters. Body parts and ragdoll limbs are led to the entity
// they belong to, which lets their separate colliders meet in explodedEntities. The bare ragdoll
// mark is tried last, when nothing on the target can take damage.
void Explosion::Explode(Object& target, const Impact& impact) {
    if (const auto prop = target.Find<PseudoDynamicObject>()) {
        if (!TargetIsBlocked(impact.Point)) prop->ReplaceOnDynamic(impact.Push(ForceMultipliers.PDO), {});
    } else if (const auto bodyPart = target.Find<BodyPartDamageReciever>()) {
        ExplodeHitEntity(bodyPart->RerouteEntity, impact);
    } else if (const auto limb = target.Find<RagdollDamageReciever>()) {
        ExplodeHitEntity(limb->RdStatus, impact);
    } else if (const auto entity = target.Find<HitEntity>()) {
        ExplodeHitEntity(entity, impact);
    } else if (target.Find<RagdollMark>()) {
        ExplodeRagdoll(target, impact);
    }
}

void Explosion::ExplodeHitEntity(Ref<HitEntity> entity, const Impact& impact) {
    if (!entity || !entity->IsEnabled() || engine::Contains(explodedEntities, entity)) return;
    // Comes before the entity is recorded, so one shielded collider does not spare the whole
    // entity: another with a clear line can still bring the hit.
    if (TargetIsBlocked(impact.Point)) return;

    // The first unblocked collider settles the damage; later ones of the same entity are ignored,
    // even if they lie closer.
    explodedEntities.push_back(entity);
    // A ragdoll's status has no body of its own, and its death takes it off the hips that carry it.
    const Ref<engine::Body> hips = entity.As<RagdollStatus>() ? entity->Host().FindInParents<engine::Body>() : nullptr;
    entity->OnHit(DamageType, blast_.Initiator, impact.Damage, impact.Point, impact.Direction, 0);
    if (!ChangeHumanOnRagdoll) return;

    // The hit may have done away with the entity, so it is checked once more before being thrown.
    if (hips) {
        ExplodeRigidbody(hips, impact, impact.Push(ForceMultipliers.ragdoll));
    } else if (entity) {
        Throw(*entity, impact);
    }
}

void Explosion::Throw(HitEntity& entity, const Impact& impact) {
    // The upward unit is added after the multiplier, so it stays the same however weak the blast
    // is at this distance.
    const Vec3 force = impact.Push(ForceMultipliers.human) + Vec3::Up();
    if (auto* human = dynamic_cast<Human*>(&entity)) {
        // The hit has already been dealt, so somebody it left Dead is not thrown here.
        if (!human->Dead && !human->RDExpInvul()) human->ReplaceOnRagdoll(true, force, false);
    } else if (auto* npc = dynamic_cast<HumanoidStatusNPC*>(&entity)) {
        if (!npc->Dead && npc->Ragdollable) npc->ReplaceOnRagdoll(true, force);
    } else if (auto* vehicle = dynamic_cast<VehicleStatus*>(&entity)) {
        ThrowVehicle(*vehicle, impact);
    }
}

void Explosion::ThrowVehicle(VehicleStatus& vehicle, const Impact& impact) {
    // The status may sit on a child of the vehicle, while the body to push is looked up on the
    // vehicle's own object.
    const Ref<DrivableVehicle> drivable = vehicle.Host().FindInParents<DrivableVehicle>();
    const Ref<engine::Body> body = drivable ? drivable->Host().Find<engine::Body>() : nullptr;
    if (!body) return;

    const bool heavy = drivable->GetVehicleType() == VehicleType::Tank;
    const float strength = impact.Force * (heavy ? ForceMultipliers.hevyVehicle : ForceMultipliers.car);
    const Vec3 lift = Vec3::Up() * Random().Range(kLeastVehicleLift, kMostVehicleLift);
    // A level axis across the blast, with its sign set by whether the push points downwards. For
    // direction (1, 0, 0) the cross product is (0, 0, 1) and the axis (0, 0, -1). A push straight
    // up or down gives a zero axis, and so no torque.
    const Vec3 rollAxis = Cross(impact.Direction, Vec3::Up()) * (impact.Direction.y < 0 ? 1.0f : -1.0f);
    // With that direction, a lift of 0.5 and a strength of 600, the impulse is (600, 300, 0). Only
    // the torque is scaled by mass, so a heavier vehicle gains less speed from the same blast.
    ExplodeRigidbody(body, impact, (impact.Direction + lift) * strength, rollAxis * (strength * body->Mass()));
}

void Explosion::ExplodeRagdoll(Object& hips, const Impact& impact) {
    // Takes effect even when the push below is then refused for low mass or a blocked line.
    if (const auto wakeUper = hips.FindInChildren<RagdollWakeUper>()) wakeUper->SetRagdollWakeUpStatus(false);
    ExplodeRigidbody(hips.Find<engine::Body>(), impact, impact.Push(ForceMultipliers.ragdoll));
}

void Explosion::ExplodeRigidbody(Ref<engine::Body> body, const Impact& impact, Vec3 force, Vec3 torque) {
    // The line is tested here as well because ExplodeRagdoll arrives without having tested it. The
    // body may be missing, or gone since the hit was dealt.
    if (!body || !body->IsLive() || body->Mass() < kMinMassToBeExploded || TargetIsBlocked(impact.Point)) return;
    body->AddForce(force, engine::Push::Impulse);
    if (torque != Vec3::Zero()) body->AddTorque(torque, engine::Push::Impulse);
}

}  // namespace game
