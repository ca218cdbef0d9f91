/*
 * Forwards a hit on one body part to the entity it belongs to, scaled by kind of damage; the
 * part's own health and defence play no role.
 */
#include "game/actors/damage/body_part_damage_reciever.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(BodyPartDamageReciever);

void BodyPartDamageReciever::Describe(Description<BodyPartDamageReciever>& type) {
    type.Extends<HitEntity>()
        .Field("RerouteEntity", &BodyPartDamageReciever::RerouteEntity)
        .Field("DamageCounter", &BodyPartDamageReciever::DamageCounter);
}

void BodyPartDamageReciever::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos,
                                   Vec3 hitVector, float defenceReduction) {
    if (!RerouteEntity) return;
    // With a DamageCounter of 2, a bullet of 10 arrives as 20, while a melee blow of 10 stays 10.
    const float multiplier = damageType == DamageType::MeleeHit ? 1 : DamageCounter;
    RerouteEntity->OnHit(damageType, owner, damage * multiplier, hitPos, hitVector, defenceReduction);
}

}  // namespace game
