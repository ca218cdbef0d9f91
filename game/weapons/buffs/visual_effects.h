// The visible companions of buffs and effect areas.
#pragma once

#include <vector>

#include "game/weapons/buffs/timed_effect.h"

namespace engine {
class ParticleEmitter;
class TrailRenderer;
}  // namespace engine

namespace game {

/// A timed effect that shows something while it runs.
class BaseFX : public TimedEffect {
public:
    void StartEffect() override;
    void StopEffect() override;

protected:
    virtual void ActivateFX() {}
    virtual void DeactivateFX() {}
};

/// Plays particles.
class BaseParticlesVFX : public BaseFX {
public:
    std::vector<Ref<engine::ParticleEmitter>> ParticleEffects;

    static void Describe(Description<BaseParticlesVFX>& type);

protected:
    void ActivateFX() override;
    void DeactivateFX() override;
};

/// Also throws a single particle from each of some emitters as it starts.
class BaseComboVFX : public BaseParticlesVFX {
public:
    std::vector<Ref<engine::ParticleEmitter>> OneshotParticles;

    static void Describe(Description<BaseComboVFX>& type);

protected:
    void ActivateFX() override;
};

/// Also shows trails.
class TrailedComboVFX : public BaseComboVFX {
public:
    std::vector<Ref<engine::TrailRenderer>> Trails;

    static void Describe(Description<TrailedComboVFX>& type);

private:
    void ActivateFX() override;
    void DeactivateFX() override;
};

/// Shows objects.
class BaseObjectsVFX : public BaseFX {
public:
    std::vector<Ref<Object>> FxObjects;

    static void Describe(Description<BaseObjectsVFX>& type);

private:
    void ActivateFX() override;
    void DeactivateFX() override;
};

}  // namespace game
