/*
 * Turns an NPC towards MovePoint and switches its walk animation on or off, frame by frame. It
 * stands once it is within StoppingDistance or while the obstacle sensor holds it back. Subclasses
 * steer by writing MovePoint and read the outcome from IsMoving and HasArrived. A hit received
 * between Init and DeInit rouses the NPC as a fighter and names the disturber as its target.
 */
#include "game/npc/controllers/simple_humanoid_controller.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "game/actors/body/animator_parameters.h"
#include "game/core/globals/game_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/controllers/dummy_npc_sensor.h"
#include "game/npc/status/base_status_npc.h"

namespace game {
namespace {

constexpr engine::AnimationName kWalk = animator_parameters::kWalk;

}  // namespace

ENGINE_TYPE(SimpleHumanoidController);

void SimpleHumanoidController::Describe(Description<SimpleHumanoidController>& type) {
    type.Extends<BaseControllerNPC>()
        .Field("DebugLog_SimpleHumanoidController", &SimpleHumanoidController::DebugLog_SimpleHumanoidController)
        .Field("StoppingDistance", &SimpleHumanoidController::StoppingDistance)
        .Field("RotateSpeed", &SimpleHumanoidController::RotateSpeed)
        .Field("ObstacleSensor", &SimpleHumanoidController::ObstacleSensor)
        .Field("MovePoint", &SimpleHumanoidController::MovePoint);
}

void SimpleHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    use_ = {};
    // Its own position counts as arrived, so the NPC stands still until something sets another
    // MovePoint.
    MovePoint = controlledNPC.Host().Position();
    ListenWhileInUse(controlledNPC.StatusNpc->OnHitEvent, &SimpleHumanoidController::BecomeSmartOnHit);
}

void SimpleHumanoidController::OnFrame() {
    if (!IsInited()) return;

    // Kept for IsMoving, so a subclass on a slower tick sees the answer of the latest frame. The
    // turn below goes on even while the NPC stands.
    use_.IsMoving = !HasArrived() && ObstacleSensor->CanMove();
    LerpLookToPoint(MovePoint);
    if (use_.IsMoving) {
        MoveToPoint(MovePoint);
    } else {
        StayOnPosition();
    }
}

bool SimpleHumanoidController::HasArrived() const {
    return Distance(CurrentControlledNpc->Host().Position(), MovePoint) <= StoppingDistance;
}

void SimpleHumanoidController::MoveToPoint(Vec3 point) {
    MovePoint = point;
    CurrentControlledNpc->NPCAnimator->SetBool(kWalk, true);
}

void SimpleHumanoidController::StayOnPosition() {
    CurrentControlledNpc->NPCAnimator->SetBool(kWalk, false);
}

void SimpleHumanoidController::LerpLookToPoint(Vec3 point) {
    Object& body = CurrentControlledNpc->Host();
    const Vec3 direction = (point - body.Position()).Flat().Normalized();
    // Dividing by this share evens out the turning speed. With RotateSpeed 1 and a frame of 0.02
    // s, facing away gives 1 and a step of 0.02 of 180 degrees; a right angle gives 0.5 and 0.04
    // of 90 degrees: 3.6 degrees both times.
    const float turnLeft = 0.5f - 0.5f * Dot(direction, body.Forward());  // 0 facing the point, 1 facing away
    // A point straight above or below gives no heading to turn to, and a share of 0 would mean
    // dividing by zero.
    if (direction == Vec3::Zero() || turnLeft <= 0) return;

    // As rotations, so that turning right round goes about the vertical.
    body.SetRotation(Slerp(body.Rotation(), Quat::LookRotation(direction), RotateSpeed * Time::Delta() / turnLeft));
}

void SimpleHumanoidController::BecomeSmartOnHit(Ref<HitEntity> disturber) {
    if (!IsInited()) return;
    if (DebugLog_SimpleHumanoidController && GameManager::ShowDebugs() && disturber) {
        Log::Info("{} was attacked by {}", CurrentControlledNpc->Label(), disturber->Label());
    }
    // Rouse may yield no fighter, and then the hit changes nothing here.
    if (const auto fighter = CurrentControlledNpc->Rouse()) fighter->AddPersonalTarget(disturber);
}

}  // namespace game
