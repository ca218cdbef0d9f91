/*
 * Moves and turns a boss through its navigation agent, and reports the agent's speed to the
 * animation. The animation controller's state decides whether a request goes through: a pending
 * action or death holds the boss back.
 */
#include "game/bosses/body/boss_movment.h"

#include "engine/math/vector.h"
#include "engine/navigation/nav_agent.h"
#include "engine/reflect/description.h"
#include "game/bosses/body/boss_animation_controller.h"

namespace game {

ENGINE_TYPE(BossMovment);

void BossMovment::Describe(Description<BossMovment>& type) {
    type.Field("m_BossAnimationController", &BossMovment::m_BossAnimationController)
        .Field("m_NavMeshAgent", &BossMovment::m_NavMeshAgent)
        .Field("m_SpeedModifier", &BossMovment::m_SpeedModifier);
}

void BossMovment::Stoping(bool stopMove) {
    const bool busy = !m_BossAnimationController->CanPlayAction();
    // Evaluated only at the call: an agent stopped for an action stays stopped until this is
    // called again after the action ends.
    m_NavMeshAgent->SetStopped(stopMove || busy || m_BossAnimationController->m_Die);
}

// Death blocks every turn; actionControl only adds the wait for a running action.
bool BossMovment::MayTurn(bool actionControl) const {
    if (m_BossAnimationController->m_Die) return false;
    return !actionControl || m_BossAnimationController->CanPlayAction();
}

void BossMovment::RotateToTarget(Vec3 target, float speed, bool actionControl) {
    if (!MayTurn(actionControl)) return;
    const Vec3 toTarget = target - Host().Position();
    // A target at the boss's own position gives no direction to face.
    if (toTarget == Vec3{}) return;
    const Vec3 forward = engine::RotateTowards(Host().Forward(), toTarget, speed);
    Host().SetRotation(Quat::LookRotation(forward, Vec3::Up()));
}

void BossMovment::Rotate(float x, float y, float z, bool actionControl) {
    if (!MayTurn(actionControl)) return;
    // Multiplied on the right, so the angles turn about the boss's own axes. They apply in full at
    // each call, with no scaling by frame time.
    Host().SetRotation(Host().Rotation() * Quat::Euler(x, y, z));
}

void BossMovment::SetDestination(Vec3 position) {
    const bool busy = !m_BossAnimationController->CanPlayAction();
    if (busy && m_BossAnimationController->m_Die) return;
    m_NavMeshAgent->SetDestination(position);
}

void BossMovment::SetActiveAgent(bool active) {
    m_NavMeshAgent->SetEnabled(active);
}

float BossMovment::remainingDistance() const {
    if (!m_NavMeshAgent->IsEnabled() || !m_NavMeshAgent->HasPath()) return 0;
    // Sampling without a limit covers the rest of the path. The 0 returned above means no path or
    // a disabled agent, so it does not by itself prove arrival.
    return m_NavMeshAgent->SampleAhead(std::numeric_limits<float>::infinity()).Distance;
}

float BossMovment::stoppingDistance() const {
    return m_NavMeshAgent->StoppingDistance;
}

void BossMovment::OnFrame() {
    // Uses the velocity the agent wants: 2 with a modifier of 1.5 shows as 3.
    m_BossAnimationController->m_Speed = m_NavMeshAgent->DesiredVelocity().Length() * m_SpeedModifier;
}

}  // namespace game
