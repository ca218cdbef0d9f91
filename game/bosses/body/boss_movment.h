#pragma once

#include "game/prelude.h"

namespace engine {
class NavAgent;
}

namespace game {

class BossAnimationController;

/// Walks a boss on the navigation mesh and turns it, holding still while an action plays or once it is dead.
class BossMovment : public Component {
public:
    Ref<BossAnimationController> m_BossAnimationController;
    Ref<engine::NavAgent> m_NavMeshAgent;
    float m_SpeedModifier = 1;

    /// Stops the agent when asked to or while busy; otherwise it walks unless the boss is dead.
    void Stoping(bool stopMove);
    /// Turns the forward direction toward the point by at most `speed` radians, pitch included.
    void RotateToTarget(Vec3 target, float speed, bool actionControl);
    /// Turns by the angles, in degrees.
    void Rotate(float x, float y, float z, bool actionControl);
    void SetDestination(Vec3 position);
    void SetActiveAgent(bool active);

    /// Metres left along the agent's path.
    float remainingDistance() const;
    float stoppingDistance() const;
    /// The agent plans when asked, so a path is never waited for.
    bool pathPending() const { return false; }

    static void Describe(Description<BossMovment>& type);

private:
    void OnFrame() override;
    /// Whether the guards of a turn let it happen.
    bool MayTurn(bool actionControl) const;
};

}  // namespace game
