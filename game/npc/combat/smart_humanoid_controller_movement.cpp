// Each frame the combat controller carries out its plan, through its weapon and animation controllers.
#include "engine/navigation/nav_agent.h"
#include "game/actors/damage/hit_entity.h"
#include "game/npc/combat/smart_humanoid_animation_controller.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/combat/smart_humanoid_weapon_controller.h"

namespace game {
namespace {

constexpr float kTargetHeightOffset = 1.4f;  // metres; the height of the point looked at
constexpr float kLerpMult = 2;               // how fast the pace follows the plan
constexpr float kTurnInPlaceSpeed = 0.01f;

// Seconds
constexpr float kAimDelay = 2;
constexpr float kStrafeTime = 1;
constexpr float kEvadeTime = 1;
constexpr float kRunOutEvadeTime = 5;

}  // namespace

// Bridges short gaps in the attack, so that the gun does not drop whenever the target is briefly
// lost. If the last aimed frame was at 10 s, the aim still holds at 11.9 s and is released at 12
// s.
void SmartHumanoidController::UpdateAttack(AttackState& attackState) {
    if (attackState.Aim) {
        motion_.previousAim = true;
        motion_.lastAimTime = Time::Now();
    } else if (motion_.previousAim) {
        attackState.Aim = motion_.previousAim = Time::Now() < motion_.lastAimTime + kAimDelay;
    }

    // Refilled in each frame in which a friend is in the line of fire, so the sidestep goes on for
    // a second after the line clears.
    if (attackState.RangedAttackState == RangedAttackState::ShootInFriendly) motion_.strafeTimer = kStrafeTime;
    if (!WeaponController->CheckCurrentWeaponAmmoExist()) TakeMeleeWeapon();
    if (attackState.CanAttack) WeaponController->Attack(plan_.enemyTarget);
}

void SmartHumanoidController::ProceedMove(const AttackState& attackState) {
    const Vec3 position = rootTransform->Position();
    const Vec3 towardsEnemy = (plan_.enemyTargetPosition - position).Normalized();

    Vec3 direction;
    Vec3 lookPoint = position + rootTransform->Forward();
    if (plan_.moveToDestination) {
        direction = TravelDirection();
        // TravelDirection gives zero when there is no path; the NPC then goes on looking straight
        // ahead.
        if (direction != Vec3::Zero()) lookPoint = position + direction;
    } else {
        NavMeshAgent->SetStopped(true);
        if (plan_.enemyTarget) {
            direction = towardsEnemy;
            lookPoint = plan_.enemyTargetPosition;
            // CamMove is direction times speed. A speed of zero would wipe out the direction,
            // while this one still says which way to turn and hardly moves the body.
            plan_.moveSpeed = kTurnInPlaceSpeed;
        }
    }

    // The pace follows the plan whether or not there is a way to go.
    motion_.smoothedSpeed = engine::Lerp(motion_.smoothedSpeed, plan_.moveSpeed, kLerpMult * Time::Delta());
    // Lerp closes a share of 2 * Delta of the gap, about 3% per frame at 60 frames a second, so
    // changes of pace are eased in.
    Vec3 aimedMove{0, motion_.smoothedSpeed, 0};
    if (motion_.strafeTimer > 0) {  // stepping out from behind a friend
        motion_.strafeTimer -= Time::Delta();
        direction = towardsEnemy;
        aimedMove = {WalkSpeed, 0, 0};
    }

    AnimationController->Move({.CamMove = direction * plan_.moveSpeed,
                               .InputMove = aimedMove,
                               .LookPos = lookPoint + Vec3::Up() * kTargetHeightOffset,
                               .AttackState = attackState});
    // Blocked sides count for one frame only. They are cleared after TravelDirection has used
    // them, and the sensors have to report them again.
    DropSensorStatus();
}

Vec3 SmartHumanoidController::TravelDirection() {
    const Vec3 position = rootTransform->Position();
    const auto avoidingObstacles = [this](Vec3 direction, float evadeTime) {
        return sidestep_.CalculateMoveVectorWithObstaclesAvoid(direction, rootTransform->Right(), evadeTime);
    };

    // In flight the path is ignored: the NPC heads directly away from the enemy and passes a
    // longer evade time, 5 s instead of 1 s.
    if (plan_.currentActionState == ActionState::RunOut && plan_.enemyTarget) {
        return avoidingObstacles(SmoothVelocityVector(position - plan_.enemyTarget->Host().Position()),
                                 kRunOutEvadeTime);
    }
    if (!NavMeshAgent->HasPath()) return {};

    const Vec3 direction = SmoothVelocityVector(NavMeshAgent->SteeringTarget() - position);
    // An attacker does not sidestep, because UpdateEnemyState allows the attack only when the way
    // is direct or the target is airborne.
    return plan_.attackEnemy ? direction : avoidingObstacles(direction, kEvadeTime);
}

// Averages recent headings on the ground plane to even out sudden turns. The mean of unit vectors
// can be shorter than one, so it is normalized again: (1, 0) and (0, 1) average to (0.5, 0.5),
// which becomes about (0.71, 0.71).
Vec3 SmartHumanoidController::SmoothVelocityVector(Vec3 direction) {
    motion_.velocityFilter.AddSample(direction.Normalized().XZ());
    return Vec3::FromXZ(motion_.velocityFilter.GetValue()).Normalized();
}

}  // namespace game
