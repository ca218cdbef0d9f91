#pragma once

#include "game/actors/damage/hit_entity.h"

namespace game {

/// A body part that passes its hits on to the whole, all but melee blows multiplied.
class BodyPartDamageReciever : public HitEntity {
public:
    Ref<HitEntity> RerouteEntity;
    float DamageCounter = 0;

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction) override;

    static void Describe(Description<BodyPartDamageReciever>& type);
};

/// The entity itself, or for a body part the whole that it passes its hits to.
inline Ref<HitEntity> WholeOf(const Ref<HitEntity>& entity) {
    const auto part = entity.As<BodyPartDamageReciever>();
    return part ? part->RerouteEntity : entity;
}

}  // namespace game
