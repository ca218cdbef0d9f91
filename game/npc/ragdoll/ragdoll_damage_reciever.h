#pragma once

#include "game/actors/body/draggable.h"
#include "game/actors/damage/hit_entity.h"
#include "game/actors/damage/ragdoll_bone.h"

namespace game {

class RagdollStatus;

/// The hit box on one bone of a living ragdoll. It passes hits and hard contacts on to the ragdoll's status.
class RagdollDamageReciever : public HitEntity, public IDraggable, public IRagdollBone {
public:
    Ref<RagdollStatus> RdStatus;
    Ref<Object> RecieverSensor;  ///< pooled; only the chest has one
    Ref<Object> rootParent;      ///< the ragdoll's root
    float DamageMultiplier = 1;

    void DeInit();

    /// The bone's speed, in m/s.
    float Magnitude() const;
    Ref<engine::Body> BodyPartRigidbody() const;

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction) override;
    void OnDie() override {}
    void Drag(const engine::RayHit& raycastHit, engine::Body& source) override;
    Ref<HitEntity> WholeBody() const override;

private:
    void OnContactEnter(const engine::Contact& contact) override;
    bool CanBeHurtBy(const Object& other) const;
};

}  // namespace game
