#pragma once

#include "game/bosses/ai/ai_graph.h"

namespace game {

// The questions that a boss's graph asks. Each is a shared asset with its own settings.

/// Whether the target's object is active in the scene.
class ActiveStateDecision : public Decision {
public:
    bool Decide(StateController& controller) override;
    static void Describe(Description<ActiveStateDecision>& type);
};

/// Whether the boss has taken damage, despite its name.
class FullHealthDecision : public Decision {
public:
    bool Decide(StateController& controller) override;
    static void Describe(Description<FullHealthDecision>& type);
};

class HealthLowerThanDecision : public Decision {
public:
    float value = 0.5f;  ///< of the maximum health

    bool Decide(StateController& controller) override;
    static void Describe(Description<HealthLowerThanDecision>& type);
};

/// Whether a sphere cast from the eyes first meets the player, who then becomes the target.
class LookDecision : public Decision {
public:
    LayerMask LookMask = LayerMask::All();

    bool Decide(StateController& controller) override;
    static void Describe(Description<LookDecision>& type);
};

/// Whether somebody hurt the boss a moment ago.
class OnHitDecision : public Decision {
public:
    static constexpr float kMemory = 0.3f;  ///< seconds

    bool Decide(StateController& controller) override;
    static void Describe(Description<OnHitDecision>& type);
};

/// Whether the target is closer than the range.
class RangeDecision : public Decision {
public:
    float range = 10;  ///< metres

    bool Decide(StateController& controller) override;
    static void Describe(Description<RangeDecision>& type);
};

/// Stands and turns toward the last attacker, and holds once the search has lasted long enough.
class ScanDecision : public Decision {
public:
    bool Decide(StateController& controller) override;
    static void Describe(Description<ScanDecision>& type);
};

/// Makes the player the target, once the player's tracker has made itself known.
class SelectPlayerTransformDecision : public Decision {
public:
    Ref<Object> playerTransform;

    /// Takes the player's transform unless it already has one.
    void SetPlayerTransform(Object& player);

    bool Decide(StateController& controller) override;
    static void Describe(Description<SelectPlayerTransformDecision>& type);
};

/// Whether the state has lasted longer than the time.
class TimeOverStateDesition : public Decision {
public:
    float time = 1;  ///< seconds

    bool Decide(StateController& controller) override;
    static void Describe(Description<TimeOverStateDesition>& type);
};

}  // namespace game
