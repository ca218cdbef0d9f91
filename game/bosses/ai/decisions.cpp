/*
 * Answers the yes-or-no questions on which State::UpdateState picks a transition's exit. The
 * answers come from the StateController passed in: its target, its state clock, its stats and the
 * boss's health. Some decisions also act when asked: looking and selecting the player set
 * chaseTarget, which the range and active checks read, and scanning stops and turns the boss. The
 * order of a state's transitions therefore matters, because a transition that is taken keeps the
 * later ones from being asked.
 */
#include "game/bosses/ai/decisions.h"

#include <cmath>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "game/bosses/ai/enemy_stats.h"
#include "game/bosses/ai/state_controller.h"
#include "game/bosses/body/boss_animation_controller.h"
#include "game/bosses/body/boss_hit_entity.h"
#include "game/bosses/body/boss_movment.h"
#include "game/core/globals/tags.h"

namespace game {

ENGINE_TYPE(ActiveStateDecision);
ENGINE_TYPE(FullHealthDecision);
ENGINE_TYPE(HealthLowerThanDecision);
ENGINE_TYPE(LookDecision);
ENGINE_TYPE(OnHitDecision);
ENGINE_TYPE(RangeDecision);
ENGINE_TYPE(ScanDecision);
ENGINE_TYPE(SelectPlayerTransformDecision);
ENGINE_TYPE(TimeOverStateDesition);

namespace {

/// Equal but for rounding, relative to the larger of the two and never finer than the smallest float.
bool Approximately(float a, float b) {
    // Near 1 the tolerance is 1e-6, so 0.99 counts as different. The denormal floor keeps it above
    // zero when both values are 0, where the strict comparison below would otherwise fail.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

}  // namespace

void ActiveStateDecision::Describe(Description<ActiveStateDecision>& type) {
    type.Extends<Decision>();
}

void FullHealthDecision::Describe(Description<FullHealthDecision>& type) {
    type.Extends<Decision>();
}

void HealthLowerThanDecision::Describe(Description<HealthLowerThanDecision>& type) {
    type.Extends<Decision>().Field("value", &HealthLowerThanDecision::value);
}

void LookDecision::Describe(Description<LookDecision>& type) {
    type.Extends<Decision>().Field("LookMask", &LookDecision::LookMask);
}

void OnHitDecision::Describe(Description<OnHitDecision>& type) {
    type.Extends<Decision>();
}

void RangeDecision::Describe(Description<RangeDecision>& type) {
    type.Extends<Decision>().Field("range", &RangeDecision::range);
}

void ScanDecision::Describe(Description<ScanDecision>& type) {
    type.Extends<Decision>();
}

void SelectPlayerTransformDecision::Describe(Description<SelectPlayerTransformDecision>& type) {
    type.Extends<Decision>();
}

void TimeOverStateDesition::Describe(Description<TimeOverStateDesition>& type) {
    type.Extends<Decision>().Field("time", &TimeOverStateDesition::time);
}

bool ActiveStateDecision::Decide(StateController& controller) {
    return controller.chaseTarget && controller.chaseTarget->IsActive();
}

bool FullHealthDecision::Decide(StateController& controller) {
    return !Approximately(1, controller.m_HitEntity->GetHpStatus());
}

bool HealthLowerThanDecision::Decide(StateController& controller) {
    // Strictly lower: with value 0.5, a boss at 50 of 100 answers false and at 49 true.
    return controller.m_HitEntity->GetHpStatus() < value;
}

bool LookDecision::Decide(StateController& controller) {
    const Object& eyes = *controller.eyes;
    const EnemyStats& stats = *controller.m_EnemyStats;
    const auto hit = engine::Physics::CastSphere(eyes.Position(), stats.lookSphereCastRadius, eyes.Forward(),
                                                 stats.lookRange, LookMask);
    // Anything else in LookMask that the cast meets first hides the player. A failed look leaves
    // chaseTarget as it was, so an earlier target is kept.
    if (!hit || hit->Collider->Host().Tag() != tags::kPlayer) return false;
    controller.chaseTarget = hit->Collider->Host();
    return true;
}

bool OnHitDecision::Decide(StateController& controller) {
    // The last hit time starts at minus infinity, so an unhurt boss answers false. After a hit at
    // 10.0 s this holds at 10.2 s and not at 10.4 s.
    return Time::Now() - controller.m_HitEntity->m_LastHitTime < kMemory;
}

bool RangeDecision::Decide(StateController& controller) {
    // Needs chaseTarget to be set already, for instance by a look or select decision that held
    // earlier.
    return engine::Distance(controller.Host().Position(), controller.chaseTarget->Position()) < range;
}

bool ScanDecision::Decide(StateController& controller) {
    BossMovment& movement = *controller.m_Movment;
    movement.Stoping(true);
    // The stat is a rate, so it is scaled to this frame: 120 at 60 frames a second allows 2
    // radians.
    const float turn = controller.m_EnemyStats->searchingTurnSpeed * Time::Delta();
    movement.RotateToTarget(controller.m_HitEntity->m_ChaserPosition, turn, true);
    return controller.CheckIfCountDownElapsed(controller.m_EnemyStats->searchDuration);
}

void SelectPlayerTransformDecision::SetPlayerTransform(Object& player) {
    // The first player is kept, and since the asset is shared, every boss whose graph uses it gets
    // the same target.
    if (!playerTransform) playerTransform = player;
}

bool SelectPlayerTransformDecision::Decide(StateController& controller) {
    if (!playerTransform) return false;
    controller.chaseTarget = playerTransform;
    return true;
}

bool TimeOverStateDesition::Decide(StateController& controller) {
    return controller.stateTimeElapsed > time;
}

}  // namespace game
