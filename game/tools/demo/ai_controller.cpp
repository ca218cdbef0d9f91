/*
 * Steers the player's body along a navigation path toward a picked point or a stick direction, and
 * attacks an enemy picked near that point. OnFrame turns input into a target and notes whether the
 * enemy is within reach; OnStep reads those results and hands one movement input to the animation
 * controller. Activate swaps control between this component and Player, and clears what the last
 * session left behind.
 */
#include "game/tools/demo/ai_controller.h"

#include <utility>

#include "engine/navigation/nav_agent.h"
#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/input/input_manager.h"
#include "game/player/entity_manager.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/tools/demo/rts_projector.h"

namespace game {
namespace {

constexpr float kPickRadius = 2;      ///< metres around the picked point in which an enemy is taken
constexpr float kStickReach = 10;     ///< metres ahead that the stick sends the body
constexpr float kAimHeight = 1.6f;    ///< metres above an enemy's feet
constexpr float kArrivedSquared = 1;  ///< square metres from the end of the way
constexpr std::string_view kPlayerTag = "Player";

}  // namespace

ENGINE_TYPE(AIController);

void AIController::Describe(Description<AIController>& type) {
    type.Field("AttackDistance", &AIController::AttackDistance)
        .Field("TargetChangeTolerance", &AIController::TargetChangeTolerance)
        .Field("Speed", &AIController::Speed)
        .Field("TargetLookOffset", &AIController::TargetLookOffset)
        .Method("Activate", &AIController::Activate);
}

void AIController::FetchParts() {
    human_ = Host().Get<Human>();
    agent_ = Host().Get<engine::NavAgent>();
    animController_ = Host().Get<AnimationController>();
    inputManager_ = InputManager::Instance();
    targetPos_ = Host().Position();
}

void AIController::OnCreate() {
    if (!agent_) FetchParts();
}

void AIController::Activate(bool status) {
    // Activate may come before OnCreate, so whichever runs first fetches the parts, and a filled
    // agent_ marks them as fetched.
    if (!agent_) FetchParts();
    SetEnabled(status);
    agent_->SetEnabled(status);
    // Player gets the opposite state, so that the two do not both drive the body.
    if (const auto player = Host().Find<Player>()) player->SetEnabled(!status);
    targetPos_ = Host().Position();
    enemyTarget_ = {};
    velocityFilter_.Reset({});
}

void AIController::OnFrame() {
    if (human_->Remote || human_->IsDead()) {
        // The press is kept in a flag because a frame can pass without a physics step, and OnStep
        // does the reviving.
        if (inputManager_->GetInput(InputType::Reset, false)) reset_ = true;
        return;
    }
    ReadInput();
    CheckEnemy();
}

void AIController::ReadInput() {
    if (const auto point = inputManager_->Find<Vec3>(InputType::WaypointPos)) {
        // The enemy is looked up before SetTarget, which shows the white marker only when there is
        // none. An empty result also drops the previous enemy.
        enemyTarget_ = EntityManager::Instance()->Find(*point, kPickRadius, kPlayerTag);
        stickMove_ = false;
        SetTarget(*point);
        return;
    }
    if (inputManager_->InputPreset != InputPreset::RPG) return;
    const auto stick = inputManager_->Find<Vec2>(InputType::Move);
    if (!stick || stick->LengthSquared() == 0) return;
    stickMove_ = true;
    const Object& camera = CameraManager::Instance()->RigCamera->Host();
    // Flattening keeps the camera's tilt out of the move: a stick at (0, 1) aims 10 metres ahead
    // over level ground.
    const Vec3 forward = camera.Forward().Flat().Normalized();
    SetTarget(Host().Position() + kStickReach * (stick->y * forward + stick->x * camera.Right().Flat().Normalized()));
}

void AIController::SetTarget(Vec3 target) {
    // Small changes are ignored, so a held stick asks for a new path only once its target has
    // moved more than the tolerance, not every frame.
    if (Distance(target, targetPos_) <= TargetChangeTolerance) return;
    targetPos_ = target;
    agent_->SetDestination(target);
    if (!enemyTarget_ && !stickMove_ && RTSProjector::instance) RTSProjector::instance->Project(target, Color::White());
}

void AIController::CheckEnemy() {
    attackEnemy_ = false;
    if (!enemyTarget_) return;
    // Projecting again each frame keeps the red marker under a moving enemy.
    if (RTSProjector::instance) RTSProjector::instance->Project(enemyTarget_->Host().Position(), Color::Red());
    if (enemyTarget_->IsDead()) {
        enemyTarget_ = {};
        // With the path gone, OnStep neither attacks nor walks.
        agent_->ClearPath();
        return;
    }
    attackEnemy_ = Distance(enemyTarget_->Host().Position(), Host().Position()) <= AttackDistance;
}

Vec3 AIController::SmoothVelocityVector(Vec3 direction) {
    velocityFilter_.AddSample(direction.XZ());
    return Vec3::FromXZ(velocityFilter_.GetValue()).Normalized();
}

// The body's controller moves in the physics step, so the way is walked there.
void AIController::OnStep() {
    AnimationController::Input input;
    input.smoothAimRotation = true;
    input.lookPos = Host().Position() + Host().Forward() + Vec3::Up() * TargetLookOffset;
    // The exchange clears the request, so one press revives once. It is tested before the dead
    // check, which would otherwise return and leave the body dead.
    if (std::exchange(reset_, false)) {
        CameraManager::Instance()->ResetCameraMode();
        human_->Resurrect(true);
        input.reset = true;
    } else if (human_->IsDead() || human_->Remote) {
        return;
    } else if (agent_->HasPath() && attackEnemy_) {
        human_->Attack(enemyTarget_);
        agent_->SetStopped(true);
        input.camMove = {};
        input.lookPos = enemyTarget_->Host().Position() + Vec3::Up() * kAimHeight;
        input.AttackState = human_->UpdateAttackState(true);
        // The result is not needed; feeding in the facing replaces old steering samples while the
        // body stands and fights.
        SmoothVelocityVector(Host().Forward());
    } else if (agent_->HasPath() && DistanceSquared(Host().Position(), agent_->Destination()) > kArrivedSquared) {
        agent_->SetStopped(false);
        const Vec3 direction = SmoothVelocityVector(agent_->SteeringTarget() - Host().Position());
        input.camMove = direction;
        input.inputMove = {0, 1, 0};
        input.lookPos = Host().Position() + direction + Vec3::Up() * TargetLookOffset;
    }
    // A body with nowhere to go still gets this call, with no movement set and its look point
    // straight ahead.
    animController_->Move(input);
}

}  // namespace game
