/*
 * Keeps a list of the entities inside the area and hits them all once a period. The list is filled
 * from the colliders found at activation and then follows the trigger's enter and exit events.
 * StopEffect empties it, and DeInit also drops the ignored entities and the tic time.
 */
#include "game/weapons/areas/damage_over_time_area.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/actors/damage/body_part_damage_reciever.h"

namespace game {

ENGINE_TYPE(DamageOverTimeArea);

void DamageOverTimeArea::Describe(Description<DamageOverTimeArea>& type) {
    type.Extends<EffectGrowingArea>()
        .Field("TicPeriod", &DamageOverTimeArea::TicPeriod)
        .Field("DamagePerTic", &DamageOverTimeArea::DamagePerTic)
        .Field("DamageType", &DamageOverTimeArea::DamageType);
}

void DamageOverTimeArea::OnStep() {
    EffectGrowingArea::OnStep();
    if (Time::Now() - burn_.LastTicTime < TicPeriod) return;
    // The next period counts from this step, so a late tic is not made up for: with a period of 1,
    // a tic at 5.02 puts the next at 6.02 or later.
    burn_.LastTicTime = Time::Now();
    HitThemAll();
}

void DamageOverTimeArea::OnTriggerEnter(engine::Collider& other) {
    EffectGrowingArea::OnTriggerEnter(other);
    UpdateAffectedHitEntities(other, false);
}

void DamageOverTimeArea::OnTriggerExit(engine::Collider& other) {
    EffectGrowingArea::OnTriggerExit(other);
    UpdateAffectedHitEntities(other, true);
}

void DamageOverTimeArea::DeInit() {
    EffectGrowingArea::DeInit();
    burn_ = {};
}

void DamageOverTimeArea::StartEffect() {
    for (const Ref<engine::Collider>& collider : AffectedColliders()) UpdateAffectedHitEntities(*collider, false);
}

void DamageOverTimeArea::UpdateAffectedHitEntities(const engine::Collider& collider, bool remove) {
    const Ref<HitEntity> entity = WholeOf(collider.Host().Find<HitEntity>());
    if (!entity) return;
    if (remove) {
        // Colliders that resolve to the same entity share one entry, so a tic hurts it once
        // however many were added.
        std::erase(burn_.AffectedEntities, entity);
    } else if (!engine::Contains(burn_.IgnoredEntities, entity)) {
        engine::AddUnique(burn_.AffectedEntities, entity);
    }
}

void DamageOverTimeArea::HitThemAll() {
    // The loop walks a copy, because a hit can run code that changes the list, which would
    // invalidate the iteration.
    for (const Ref<HitEntity>& entity : std::vector(burn_.AffectedEntities)) {
        if (entity && entity->IsLive()) entity->OnHit(DamageType, Initiator(), DamagePerTic, {}, {}, 0);
    }
    // A body that is switched off sends no exit, and would go on burning wherever it is used next.
    std::erase_if(burn_.AffectedEntities,
                  [](const Ref<HitEntity>& entity) { return !entity || entity->Dead || !entity->Host().IsActive(); });
}

}  // namespace game
