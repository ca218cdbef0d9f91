/*
 * Scales a set of particle emitters to a radius, taken from the sample collider if there is one
 * and from the growing radius otherwise. OnStart collects the emitters, so a scale set before it
 * reaches none of them. While the effect is active, each step advances the radius and applies it
 * again.
 */
#include "game/weapons/buffs/area_vfx.h"

#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "engine/render/particle_emitter.h"
#include "game/core/globals/game_manager.h"

namespace game {

ENGINE_TYPE(AreaVFX);

void AreaVFX::Describe(Description<AreaVFX>& type) {
    type.Extends<BaseFX>()
        .Field("DebugLog_AreaVFX", &AreaVFX::DebugLog_AreaVFX)
        .Field("FxObjects", &AreaVFX::FxObjects)
        .Field("ScaleMultiplier", &AreaVFX::ScaleMultiplier)
        .Field("SampleCollider", &AreaVFX::SampleCollider)
        .Field("Radius", &AreaVFX::Radius);
}

void AreaVFX::OnStart() {
    for (const Ref<Object>& object : FxObjects) {
        if (const auto emitter = object->Find<engine::ParticleEmitter>()) particleSystems.push_back(emitter);
    }
    if (DebugLog_AreaVFX && GameManager::ShowDebugs()) Log::Info("AreaVFX {} started", Host().Name());
    ActivateFX();
    // Only the flag is set and no stop time is armed, so without a StartEffect call the effect
    // does not time out.
    effectIsActive = true;
}

void AreaVFX::OnStep() {
    BaseFX::OnStep();
    if (!IsActive()) return;
    Radius.AutoChangeSize();
    ShowRadius();
}

void AreaVFX::ActivateFX() {
    Radius.Restart();
    ShowRadius();
}

void AreaVFX::ShowRadius() const {
    SetAreaRadius(SampleCollider ? SampleCollider->Radius() : Radius.currRadius);
}

void AreaVFX::SetAreaRadius(float radius) const {
    Vec3 scale;
    // A multiplier of (2, 0, 1) with a radius of 3 gives a scale of (6, 1, 3).
    for (int axis = 0; axis < 3; ++axis) scale[axis] = ScaleMultiplier[axis] == 0 ? 1 : ScaleMultiplier[axis] * radius;
    for (const auto& emitter : particleSystems) emitter->Host().SetLocalScale(scale);
}

void AreaVFX::StopParticleSystems() const {
    for (const auto& emitter : particleSystems) emitter->Stop();
}

}  // namespace game
