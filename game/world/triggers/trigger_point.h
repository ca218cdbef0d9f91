#pragma once

#include "engine/scene/wire.h"
#include "game/prelude.h"

namespace engine {
class Collider;
}

namespace game {

/// A volume that tells when the hero's character walks into it: once, or every time.
class TriggerPoint : public Component {
public:
    bool m_Once = true;
    bool triggered = false;
    engine::WiredEvent<> m_OnCharacterEnter;
    engine::WiredEvent<> m_OnTriggerReset;
    Ref<engine::Collider> m_Collider;  ///< its own object's when not set

    /// Makes it ready to fire again.
    void Reset();

    static void Describe(Description<TriggerPoint>& type);

private:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
