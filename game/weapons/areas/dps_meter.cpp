/*
 * Sums the hits from the first one on, and logs the total and its average once the window has run
 * out.
 */
#include "game/weapons/areas/dps_meter.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(DPSMeter);

void DPSMeter::Describe(Description<DPSMeter>& type) {
    type.Extends<HitEntity>().Field("time", &DPSMeter::time);
}

void DPSMeter::OnHit(DamageType, Ref<HitEntity>, float damage, Vec3, Vec3, float) {
    curDmg += damage;
    TimerStarted = true;
}

void DPSMeter::OnStep() {
    if (!TimerStarted) return;
    if (timer < time) {
        timer += Time::kStep;
        return;
    }
    // With a time of 10, 500 damage is logged as 50 DPS.
    Log::Info("Total damage: {} DPS: {}", curDmg, curDmg / time);
    curDmg = timer = 0;
    TimerStarted = false;  // the next hit opens the next window
}

}  // namespace game
