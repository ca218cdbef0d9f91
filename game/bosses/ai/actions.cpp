/*
 * Gives a boss its movement and attack orders for the current frame, through the controller passed
 * to Act. Since the assets are shared, progress such as the way point index is kept in the
 * controller and not in the action. Actions that use the chase target need it to be set before
 * they run.
 */
#include "game/bosses/ai/actions.h"

#include "engine/reflect/description.h"
#include "game/bosses/ai/enemy_stats.h"
#include "game/bosses/ai/state_controller.h"
#include "game/bosses/body/boss_movment.h"
#include "game/bosses/body/boss_shooting.h"

namespace game {

ENGINE_TYPE(AttackAction);
ENGINE_TYPE(ChaseAction);
ENGINE_TYPE(PatrolAction);
ENGINE_TYPE(RotateToChaserAction);
ENGINE_TYPE(WalkToPoint);

void AttackAction::Describe(Description<AttackAction>& type) {
    type.Extends<Action>()
        .Field("indexWeapon", &AttackAction::indexWeapon)
        .Field("stopMove", &AttackAction::stopMove)
        .Field("rotateToTarget", &AttackAction::rotateToTarget);
}

void ChaseAction::Describe(Description<ChaseAction>& type) {
    type.Extends<Action>();
}

void PatrolAction::Describe(Description<PatrolAction>& type) {
    type.Extends<Action>();
}

void RotateToChaserAction::Describe(Description<RotateToChaserAction>& type) {
    type.Extends<Action>().Field("turnSpeed", &RotateToChaserAction::turnSpeed);
}

void WalkToPoint::Describe(Description<WalkToPoint>& type) {
    type.Extends<Action>().Field("indexLevelPoint", &WalkToPoint::indexLevelPoint);
}

void AttackAction::Act(StateController& controller) {
    BossMovment& movement = *controller.m_Movment;
    // Set on every call, so a stop left by an earlier action does not linger when stopMove is
    // false.
    movement.Stoping(stopMove);
    if (rotateToTarget) {
        // Twice the searching speed, scaled by frame time: a speed of 2 and a frame of 0.02 s give
        // 0.08.
        const float turn = 2 * controller.m_EnemyStats->searchingTurnSpeed * Time::Delta();
        movement.RotateToTarget(controller.chaseTarget->Position(), turn, false);
    }
    // Called every frame whether or not the turn has finished.
    controller.m_Shooting->Atack(indexWeapon);
}

void ChaseAction::Act(StateController& controller) {
    // Renewed every frame because the target may move.
    controller.m_Movment->SetDestination(controller.chaseTarget->Position());
    controller.m_Movment->Stoping(false);
}

void PatrolAction::Act(StateController& controller) {
    // Also keeps the modulo below from dividing by zero.
    if (controller.m_WayPoints.empty()) return;
    BossMovment& movement = *controller.m_Movment;
    movement.SetDestination(controller.NextWayPoint().position);
    movement.Stoping(false);
    // A path still pending does not count as arrival, so the index cannot advance before the route
    // is ready.
    if (movement.remainingDistance() < movement.stoppingDistance() && !movement.pathPending()) {
        // Wraps round: with three points, 2 is followed by 0. The new point becomes the
        // destination on the next call.
        controller.nextWayPoint = (controller.nextWayPoint + 1) % static_cast<int>(controller.m_WayPoints.size());
    }
}

void RotateToChaserAction::Act(StateController& controller) {
    controller.m_Movment->Stoping(true);
    controller.m_Movment->RotateToTarget(controller.chaseTarget->Position(), turnSpeed * Time::Delta(), true);
}

void WalkToPoint::Act(StateController& controller) {
    // Set before NextWayPoint is asked. It overwrites the index PatrolAction uses, so a later
    // patrol carries on from this point.
    controller.nextWayPoint = indexLevelPoint;
    controller.m_Movment->SetDestination(controller.NextWayPoint().position);
    controller.m_Movment->Stoping(false);
}

}  // namespace game
