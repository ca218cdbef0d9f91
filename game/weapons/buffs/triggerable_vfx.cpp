/*
 * Plays and stops a list of emitters when outside events ask for it. A derived class subscribes in
 * SetTriggerEvent, and the subscriptions last until OnDestroy ends them.
 */
#include "game/weapons/buffs/triggerable_vfx.h"

#include "engine/reflect/description.h"
#include "engine/render/particle_emitter.h"
#include "game/core/globals/game_manager.h"

namespace game {

ENGINE_TYPE(TriggerableVFX);

void TriggerableVFX::Describe(Description<TriggerableVFX>& type) {
    type.Field("ShowDebug", &TriggerableVFX::ShowDebug)
        .Field("ParticleSystems", &TriggerableVFX::ParticleSystems)
        .Method("StartVFX", &TriggerableVFX::StartVFX)
        .Method("StopVFX", &TriggerableVFX::StopVFX);
}

void TriggerableVFX::OnStart() {
    // Emitters that are already playing are stopped before the first trigger can arrive.
    StopVFX();
    SetTriggerEvent();
}

void TriggerableVFX::OnDestroy() {
    StopVFX();
    // An override of UnsetTriggerEvent has to call the base one, or the span is not ended here.
    UnsetTriggerEvent();
}

void TriggerableVFX::StartVFX() {
    if (ShowDebug && GameManager::ShowDebugs()) Log::Info("We are starting..");
    for (const auto& emitter : ParticleSystems) {
        if (emitter) emitter->Play();
    }
}

void TriggerableVFX::StopVFX() {
    if (ShowDebug && GameManager::ShowDebugs()) Log::Info("Stop this shit!");
    for (const auto& emitter : ParticleSystems) {
        if (emitter) emitter->Stop();
    }
}

}  // namespace game
