/*
 * Adds stacks to a timed effect and runs its visual companion alongside, with the duration
 * settings copied over at the start so that both end together.
 */
#include "game/weapons/buffs/base_buff.h"

#include "engine/reflect/description.h"
#include "game/weapons/buffs/visual_effects.h"

namespace game {

ENGINE_TYPE(BaseBuff);

void BaseBuff::Describe(Description<BaseBuff>& type) {
    type.Extends<TimedEffect>().Field("MaxStacks", &BaseBuff::MaxStacks).Field("VFX", &BaseBuff::VFX);
}

void BaseBuff::OnStart() {
    if (!VFX) return;
    VFX->EffectDuration = EffectDuration;
    VFX->StackableDuration = StackableDuration;
}

void BaseBuff::StartEffect() {
    // At the limit a start adds no stack, but still renews the time below.
    if (currStacks < MaxStacks) {
        ++currStacks;
        AddStackEffect();
    }
    TimedEffect::StartEffect();
    if (VFX) VFX->StartEffect();
}

void BaseBuff::StopEffect() {
    currStacks = 0;
    ClearStacksEffects();
    TimedEffect::StopEffect();
    if (VFX) VFX->StopEffect();
}

}  // namespace game
