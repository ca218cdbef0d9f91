#pragma once

#include <vector>

#include "game/bosses/mission_point.h"
#include "game/prelude.h"

namespace game {

class AIGraph;
class BossHitEntity;
class BossMovment;
class BossShooting;
class EnemyStats;
class State;

/// Runs a boss's graph: each frame the current state's actions, then its transitions.
class StateController : public Component {
public:
    Ref<AIGraph> m_AiGragh;
    Ref<Object> eyes;  ///< where the boss looks from, along its forward direction
    Ref<EnemyStats> m_EnemyStats;
    Ref<BossHitEntity> m_HitEntity;
    Ref<BossMovment> m_Movment;
    Ref<BossShooting> m_Shooting;

    std::vector<MissionPoint> m_WayPoints;
    int nextWayPoint = 0;
    Ref<Object> chaseTarget;
    float stateTimeElapsed = 0;  ///< seconds
    bool aiActive = false;
    Ref<State> currentState;

    /// Takes the way points, and with the AI on starts the graph and the agent; with it off stops the agent.
    void SetupAI(bool aiActivationFromManager, std::vector<MissionPoint> wayPointsFromManager);
    /// Moves to the state and restarts its clock; false, and no change, without one.
    bool TransitionToState(Ref<State> nextState);
    bool CheckIfCountDownElapsed(float duration) const { return stateTimeElapsed >= duration; }
    void OnExitState() { stateTimeElapsed = 0; }
    /// The current state's actions and transitions, without advancing its clock.
    void UpdateState();

    /// The way point that `nextWayPoint` names.
    const MissionPoint& NextWayPoint() const;

    static void Describe(Description<StateController>& type);

private:
    void OnFrame() override;
};

}  // namespace game
