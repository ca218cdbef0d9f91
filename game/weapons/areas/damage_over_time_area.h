#pragma once

#include "game/actors/damage/damage_type.h"
#include "game/weapons/areas/effect_growing_area.h"

namespace game {

/// An area that hurts everything inside it once a period, such as the fire that a grenade leaves.
class DamageOverTimeArea : public EffectGrowingArea {
public:
    float TicPeriod = 1;  ///< seconds
    float DamagePerTic = 100;
    game::DamageType DamageType = game::DamageType::Instant;

    using EffectArea::SetIgnorable;
    void SetIgnorable(std::vector<Ref<HitEntity>> entities) { ignoreHitEntities = std::move(entities); }

    static void Describe(Description<DamageOverTimeArea>& type);

private:
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void StartEffect() override;
    void StopEffect() override { affectedHitEntities.clear(); }

    void UpdateAffectedHitEntities(const engine::Collider& collider, bool remove);
    void HitThemAll();

    std::vector<Ref<HitEntity>> affectedHitEntities;
    std::vector<Ref<HitEntity>> ignoreHitEntities;
    float lastTicTime = 0;
};

}  // namespace game
