#pragma once

#include "game/weapons/buffs/growing_radius.h"
#include "game/weapons/buffs/visual_effects.h"

namespace engine {
class SphereCollider;
}

namespace game {

/// Particles that are scaled to the radius of an area.
class AreaVFX : public BaseFX {
public:
    bool DebugLog_AreaVFX = false;
    std::vector<Ref<Object>> FxObjects;          ///< each with an emitter
    Vec3 ScaleMultiplier = Vec3::One();          ///< an axis with 0 keeps a scale of 1
    Ref<engine::SphereCollider> SampleCollider;  ///< when set, its radius replaces the growing one
    GrowingRadius Radius;

    void SetAreaRadius(float radius) const;
    void StopParticleSystems() const;

    static void Describe(Description<AreaVFX>& type);

private:
    void OnStart() override;
    void OnStep() override;
    void ActivateFX() override;
    void DeactivateFX() override { StopParticleSystems(); }

    void ShowRadius() const;

    std::vector<Ref<engine::ParticleEmitter>> particleSystems;
};

}  // namespace game
