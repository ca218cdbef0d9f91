/*
 * Ties the showing of particles, trails and objects to the start and stop of a timed effect.
 * BaseFX updates the timing and then calls ActivateFX or DeactivateFX, which derived classes
 * override to show or hide their own things. Since the automatic stop also goes through
 * StopEffect, it hides them in the same way.
 */
#include "game/weapons/buffs/visual_effects.h"

#include "engine/reflect/description.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/trail_renderer.h"

namespace game {

ENGINE_TYPE(BaseFX);
ENGINE_TYPE(BaseParticlesVFX);
ENGINE_TYPE(BaseComboVFX);
ENGINE_TYPE(TrailedComboVFX);
ENGINE_TYPE(BaseObjectsVFX);

void BaseFX::StartEffect() {
    TimedEffect::StartEffect();
    // This runs on a restart too, not only when the effect was idle.
    ActivateFX();
}

void BaseFX::StopEffect() {
    TimedEffect::StopEffect();
    DeactivateFX();
}

void BaseParticlesVFX::Describe(Description<BaseParticlesVFX>& type) {
    type.Extends<BaseFX>().Field("ParticleEffects", &BaseParticlesVFX::ParticleEffects);
}

void BaseParticlesVFX::ActivateFX() {
    for (const auto& emitter : ParticleEffects) emitter->Play();
}

void BaseParticlesVFX::DeactivateFX() {
    for (const auto& emitter : ParticleEffects) emitter->Stop();
}

void BaseComboVFX::Describe(Description<BaseComboVFX>& type) {
    type.Extends<BaseParticlesVFX>().Field("OneshotParticles", &BaseComboVFX::OneshotParticles);
}

void BaseComboVFX::ActivateFX() {
    // The override replaces the base's version, so without this call the continuous particles
    // would not play.
    BaseParticlesVFX::ActivateFX();
    // A restart throws another particle from each, and DeactivateFX does not touch these emitters.
    for (const auto& emitter : OneshotParticles) emitter->Emit(1);
}

void TrailedComboVFX::Describe(Description<TrailedComboVFX>& type) {
    type.Extends<BaseComboVFX>().Field("Trails", &TrailedComboVFX::Trails);
}

void TrailedComboVFX::ActivateFX() {
    BaseComboVFX::ActivateFX();
    for (const auto& trail : Trails) trail->Host().SetActive(true);
}

void TrailedComboVFX::DeactivateFX() {
    BaseComboVFX::DeactivateFX();
    // The trail's whole object is switched off, along with anything else on it.
    for (const auto& trail : Trails) trail->Host().SetActive(false);
}

void BaseObjectsVFX::Describe(Description<BaseObjectsVFX>& type) {
    type.Extends<BaseFX>().Field("FxObjects", &BaseObjectsVFX::FxObjects);
}

void BaseObjectsVFX::ActivateFX() {
    for (const auto& object : FxObjects) object->SetActive(true);
}

void BaseObjectsVFX::DeactivateFX() {
    for (const auto& object : FxObjects) object->SetActive(false);
}

}  // namespace game
