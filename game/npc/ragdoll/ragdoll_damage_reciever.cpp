/*
 * Turns what strikes one bone into damage for the ragdoll as a whole. Direct hits arrive through
 * OnHit, are scaled for the bone and also push the limbs, while collisions arrive through
 * OnContactEnter, where the impact speed serves as the damage. RagdollStatus fills in the fields
 * when a fall begins, and its teardown calls DeInit. Hits, contacts and drags do nothing while
 * RdStatus is null.
 */
#include "game/npc/ragdoll/ragdoll_damage_reciever.h"

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/reflect/description.h"
#include "game/actors/body/ragdoll_rig.h"
#include "game/actors/body/rope_drag_ability.h"
#include "game/core/globals/layer_names.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/ragdoll/ragdoll_status.h"
#include "game/npc/ragdoll/ragdoll_wake_uper.h"

namespace game {
namespace {

constexpr float kOnCollisionKnockingTreshold = 6;  // m/s
// A hit pushes the limbs by its damage, capped and then divided, in m/s.
constexpr float kMaxVelocityCounter = 15;
constexpr float kAppliedForceReducer = 20;
constexpr float kRopePull = 6;
/// The vehicles' layer: the player is not hurt again by the car that threw the ragdoll.
constexpr std::string_view kLayerHarmlessToPlayer = layer_names::kBigDynamic;

}  // namespace

ENGINE_TYPE(RagdollDamageReciever);

Ref<HitEntity> RagdollDamageReciever::WholeBody() const {
    return RdStatus;
}

void RagdollDamageReciever::DeInit() {
    PoolManager::Instance()->ReturnToPool(RecieverSensor);
    RecieverSensor = nullptr;
    RdStatus = nullptr;
}

Ref<engine::Body> RagdollDamageReciever::BodyPartRigidbody() const {
    return Host().Find<engine::Body>();
}

// Needs a body on the bone; RagdollStatus::AddHitBoxes sees to that by starting from the limbs'
// bodies.
float RagdollDamageReciever::Magnitude() const {
    return BodyPartRigidbody()->Velocity().Length();
}

void RagdollDamageReciever::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos,
                                  Vec3 hitVector, float defenceReduction) {
    const Ref<RagdollStatus> status = RdStatus;  // a killing hit clears the field
    if (!status) return;

    status->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction);
    if (const Ref<engine::Body> bone = BodyPartRigidbody()) {
        // The push uses the damage before DamageMultiplier: 10 gives 10 / 20 = 0.5 m/s, and from
        // 15 up it stays at 0.75 m/s.
        const float push = std::min(damage, kMaxVelocityCounter) / kAppliedForceReducer;
        status->ApplyForce(*bone, hitVector.Normalized() * push);
    }
    SpecifficEffect(hitPos);
}

void RagdollDamageReciever::OnContactEnter(const engine::Contact& contact) {
    // An impact at 8 m/s is passed on as 8 damage, without the bone's multiplier; one at 5 m/s is
    // ignored.
    const float strength = std::abs(contact.ImpactSpeed());
    if (!RdStatus || strength < kOnCollisionKnockingTreshold || !CanBeHurtBy(contact.Other->Host())) return;

    const engine::ContactPoint& point = contact.Points.front();
    RdStatus->OnHit(DamageType::Collision, {}, strength, point.Position, point.Normal, 0);
}

bool RagdollDamageReciever::CanBeHurtBy(const Object& other) const {
    if (other.IsUnder(*rootParent)) return false;
    if (Faction == Faction::Player && other.Layer() == engine::Layers::Index(kLayerHarmlessToPlayer)) return false;

    // While it gets up, the animation drags its limbs through the ground.
    const bool isScenery =
        LayerMask::Named({layer_names::kTerrain, layer_names::kSimpleStatic, layer_names::kComplexStatic})
            .Has(other.Layer());
    // Reads RdStatus unchecked, so the caller has to test it first. The state matters for scenery
    // alone.
    return !isScenery || RdStatus->wakeUper->CurrentState == RagdollState::Ragdolled;
}

void RagdollDamageReciever::Drag(const engine::RayHit& raycastHit, engine::Body& source) {
    if (!RdStatus) return;
    Object& hips = RagdollRig::Hips(*rootParent);
    // Has to come before the pull: in the Animated state StopLimbs runs each late frame and would
    // cancel the speed gained.
    RdStatus->wakeUper->SetRagdollWakeUpStatus(false);
    RopeDragAbility::Push(hips.Get<engine::Body>(), kRopePull, kRopePull, hips.Position() - Host().Position(),
                          raycastHit, source);
}

}  // namespace game
