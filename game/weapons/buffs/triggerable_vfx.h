#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// Particles that play and stop on an outside event, which a derived class subscribes to.
class TriggerableVFX : public Component {
public:
    bool ShowDebug = false;
    std::vector<Ref<engine::ParticleEmitter>> ParticleSystems;

    void StartVFX();
    void StopVFX();

    static void Describe(Description<TriggerableVFX>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

    virtual void SetTriggerEvent() {}
    virtual void UnsetTriggerEvent() {}
};

}  // namespace game
