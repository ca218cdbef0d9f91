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

    /// Subscribes the triggers, through ListenForTrigger.
    virtual void SetTriggerEvent() {}
    /// Drops every trigger that SetTriggerEvent subscribed.
    virtual void UnsetTriggerEvent() { triggers_.End(); }

    template <class... Args, class Method>
    void ListenForTrigger(engine::Event<Args...>& event, Method method) {
        event.AddDuring(triggers_, engine::OwnerFor<Method>(this), method);
    }

private:
    engine::Span triggers_;
};

}  // namespace game
