#pragma once

#include "game/bosses/ai/ai_graph.h"

namespace game {

// What a boss's states do each frame. Each is a shared asset with its own settings.

/// Attacks with one weapon, standing or walking, and turning toward the target when asked.
class AttackAction : public Action {
public:
    int indexWeapon = 0;
    bool stopMove = true;
    bool rotateToTarget = true;

    void Act(StateController& controller) override;
    static void Describe(Description<AttackAction>& type);
};

/// Walks to the target.
class ChaseAction : public Action {
public:
    void Act(StateController& controller) override;
    static void Describe(Description<ChaseAction>& type);
};

/// Walks the way points in a ring. Without way points the boss stands.
class PatrolAction : public Action {
public:
    void Act(StateController& controller) override;
    static void Describe(Description<PatrolAction>& type);
};

/// Stands and turns toward the target.
class RotateToChaserAction : public Action {
public:
    float turnSpeed = 120;  ///< radians a second at most

    void Act(StateController& controller) override;
    static void Describe(Description<RotateToChaserAction>& type);
};

/// Walks to one of the way points.
class WalkToPoint : public Action {
public:
    int indexLevelPoint = 0;

    void Act(StateController& controller) override;
    static void Describe(Description<WalkToPoint>& type);
};

}  // namespace game
