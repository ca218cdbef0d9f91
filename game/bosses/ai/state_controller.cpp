/*
 * Drives a boss's graph and holds the state that its actions and decisions share: target, way
 * points and the time spent in the current state. SetupAI must switch it on before frames have any
 * effect. Each frame then advances the clock and runs the current state, which calls back into
 * TransitionToState to move on.
 */
#include "game/bosses/ai/state_controller.h"

#include "engine/reflect/description.h"
#include "game/bosses/ai/ai_graph.h"
#include "game/bosses/ai/enemy_stats.h"
#include "game/bosses/body/boss_hit_entity.h"
#include "game/bosses/body/boss_movment.h"
#include "game/bosses/body/boss_shooting.h"

namespace game {

ENGINE_TYPE(EnemyStats);
ENGINE_TYPE(StateController);

void EnemyStats::Describe(Description<EnemyStats>& type) {
    type.Field("moveSpeed", &EnemyStats::moveSpeed)
        .Field("lookRange", &EnemyStats::lookRange)
        .Field("lookSphereCastRadius", &EnemyStats::lookSphereCastRadius)
        .Field("searchDuration", &EnemyStats::searchDuration)
        .Field("searchingTurnSpeed", &EnemyStats::searchingTurnSpeed);
}

void StateController::Describe(Description<StateController>& type) {
    type.Field("m_AiGragh", &StateController::m_AiGragh)
        .Field("eyes", &StateController::eyes)
        .Field("m_EnemyStats", &StateController::m_EnemyStats)
        .Field("m_HitEntity", &StateController::m_HitEntity)
        .Field("m_Movment", &StateController::m_Movment)
        .Field("m_Shooting", &StateController::m_Shooting);
}

void StateController::SetupAI(bool aiActivationFromManager, std::vector<MissionPoint> wayPointsFromManager) {
    m_WayPoints = std::move(wayPointsFromManager);
    aiActive = aiActivationFromManager;
    // The graph is needed only when the AI is on. Switched off, currentState stays set, and the
    // aiActive test in OnFrame is what halts it.
    if (aiActive) currentState = m_AiGragh->m_StartState;
    m_Movment->SetActiveAgent(aiActive);
}

bool StateController::TransitionToState(Ref<State> nextState) {
    if (!nextState) return false;
    currentState = nextState;
    // The clock restarts even when the next state is the current one.
    OnExitState();
    return true;
}

void StateController::UpdateState() {
    if (currentState) currentState->UpdateState(*this);
}

const MissionPoint& StateController::NextWayPoint() const {
    return engine::At(m_WayPoints, nextWayPoint);
}

void StateController::OnFrame() {
    if (!aiActive || !currentState) return;
    // Advanced before the state runs, so decisions see this frame included: after a transition,
    // the new state's first frame at a 0.02 s step reads 0.02.
    stateTimeElapsed += Time::Delta();
    UpdateState();
}

}  // namespace game
