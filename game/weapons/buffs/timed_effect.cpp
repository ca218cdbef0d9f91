/*
 * Arms a stop time at each start and, checked once a step, calls the virtual StopEffect when it is
 * reached, so derived classes clean up too.
 */
#include "game/weapons/buffs/timed_effect.h"

#include "engine/reflect/description.h"

namespace game {

void TimedEffect::Describe(Description<TimedEffect>& type) {
    type.Field("EffectDuration", &TimedEffect::EffectDuration)
        .Field("StackableDuration", &TimedEffect::StackableDuration)
        .Method("StartEffect", &TimedEffect::StartEffect)
        .Method("StopEffect", &TimedEffect::StopEffect);
}

void TimedEffect::StartEffect() {
    effectIsActive = true;
    // With a duration of 5, a restart at 12 of an effect due at 15 ends at 20 if stackable, and at
    // 17 if not.
    timeToStop = (StackableDuration && timeToStop != 0 ? timeToStop : Time::Now()) + EffectDuration;
}

void TimedEffect::StopEffect() {
    effectIsActive = false;
    timeToStop = 0;
}

void TimedEffect::CheckAutoStop() {
    if (effectIsActive && EffectDuration != 0 && timeToStop != 0 && Time::Now() >= timeToStop) StopEffect();
}

}  // namespace game
