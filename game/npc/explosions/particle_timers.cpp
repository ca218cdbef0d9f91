/*
 * Runs two countdowns on frame time. Both are refilled when their object is switched on, so one
 * that is switched off and on again starts its wait afresh.
 */
#include "game/npc/explosions/particle_timers.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(DelayedDisableObject);
ENGINE_TYPE(FadeOutParticles);

void DelayedDisableObject::Describe(Description<DelayedDisableObject>& type) {
    type.Field("Delay", &DelayedDisableObject::Delay);
}

void DelayedDisableObject::OnFrame() {
    delayTimer -= Time::Delta();
    if (delayTimer <= 0) Host().SetActive(false);
}

void FadeOutParticles::Describe(Description<FadeOutParticles>& type) {
    type.Field("DelayBeforeFade", &FadeOutParticles::DelayBeforeFade)
        .Field("StartedFadeProgress", &FadeOutParticles::StartedFadeProgress);
}

void FadeOutParticles::OnEnable() {
    delayTimer = DelayBeforeFade;
    fadeOutProgress = StartedFadeProgress;
}

void FadeOutParticles::OnFrame() {
    // Delay and fade do not share a frame. At one unit a second, a start of 1 lasts about a
    // second, and the last step may leave the progress slightly below zero.
    if (delayTimer > 0) {
        delayTimer -= Time::Delta();
    } else if (fadeOutProgress > 0) {
        fadeOutProgress -= Time::Delta();
    }
}

}  // namespace game
