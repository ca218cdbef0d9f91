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
    /// For this use alone.
    void SetIgnorable(std::vector<Ref<HitEntity>> entities) { burn_.IgnoredEntities = std::move(entities); }
    void DeInit() override;

    Note NoteUse() const override { return Both(EffectArea::NoteUse(), NoteOf(*this, &DamageOverTimeArea::burn_)); }

    static void Describe(Description<DamageOverTimeArea>& type);

private:
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void StartEffect() override;
    void StopEffect() override { burn_.AffectedEntities.clear(); }

    void UpdateAffectedHitEntities(const engine::Collider& collider, bool remove);
    void HitThemAll();

    /// What one use of the area holds beside what every area holds, and none passes on to the next.
    struct Burn {
        std::vector<Ref<HitEntity>> AffectedEntities;
        std::vector<Ref<HitEntity>> IgnoredEntities;
        float LastTicTime = 0;  ///< game time

        bool operator==(const Burn&) const = default;
    };

    Burn burn_;
};

}  // namespace game
