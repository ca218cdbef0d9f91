#pragma once

#include "game/actors/damage/hit_entity.h"

namespace game {

/// A training dummy that takes no harm, and logs the damage that it is dealt in each window of time.
class DPSMeter : public HitEntity {
public:
    float time = 10;  ///< seconds

    void OnHit(DamageType, Ref<HitEntity>, float damage, Vec3, Vec3, float) override;

    static void Describe(Description<DPSMeter>& type);

private:
    void OnStep() override;

    float curDmg = 0;
    float timer = 0;
    bool TimerStarted = false;
};

}  // namespace game
