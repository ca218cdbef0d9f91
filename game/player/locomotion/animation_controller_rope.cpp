// Shooting the rope, flying along it and dragging with it.
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/actors/body/animator_parameters.h"
#include "game/actors/body/animator_states.h"
#include "game/actors/body/rope_drag_ability.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/config/config_modes.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/core/globals/tags.h"
#include "game/events/tutorial_gate.h"
#include "game/player/aiming/target_manager.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/rope/rope.h"
#include "game/weapons/holding/weapon_controller.h"

namespace game {
namespace {

using namespace animator_parameters;
using engine::RayHit;

constexpr AnimationName kDragState = animator_states::kRopeDrag;
constexpr AnimationName kFailState = animator_states::kRopeFail;

// Hits at this distance or nearer are not caught.
constexpr float kNearestCatch = 1;
constexpr float kSteepestAim = 0.01f;  ///< the least horizontal share of a shot, which keeps its length finite
constexpr float kLiftOffSpeed = 10;
constexpr float kLevelWithTarget = 0.5f;
constexpr float kStepsToArrive = 10;
constexpr float kWallGap = 0.5f;
constexpr float kButtonDelay = 0.5f;

void Show(const Ref<Object>& button, bool shown) {
    if (button) button->SetActive(shown);
}

}  // namespace

// Super-flight can permit the rope through UseRopeWhileFlying even when useRope is off. Sprinting
// in the Fly state rules it out in both cases.
bool AnimationController::IsRopeAllowed() const {
    return (useRope || (superFlying_ && UseRopeWhileFlying)) && !(animState == AnimState::Fly && input.sprint);
}

// The cooldown counts from the last shot that ShootRope really began, whether or not it caught
// something.
bool AnimationController::WantsRopeShot() const {
    return input.shootRope && Time::Now() - cooldownStartTime > cooldownTime;
}

// Runs one stage of the rope per call. A shot leads from Default to FlyStarting and Flying, or to
// DragStarting, and each path ends in Default with ropeIsActive cleared.
void AnimationController::HandleRopeStage() {
    if (!gliding_ && CharacterModel) CharacterModel->SetLocalRotation({});
    if (!ropeIsActive) ropeState = RopeShootState::Default;
    // The flag makes this happen once per rope flight. The wall configuration is set after the
    // reset, on whichever mode is current by then.
    if (flyCameraEnabled && (AnimOnGround || IsWallClimbing())) {
        const Ref<CameraManager> camera = CameraManager::Instance();
        camera->ResetCameraMode();
        if (hasWall_) camera->GetCurrentCameraMode()->SetCameraConfigMode(camera::config_modes::kWallClimb);
        flyCameraEnabled = false;
    }
    HideShowButtons();

    if (!ropeIsActive) {
        if (!WantsRopeShot()) return;
        if (IsWallClimbing()) JumpOffTheWall();
        // Set before the shot is tried; ShootRope clears it again when nothing is caught.
        ropeIsActive = true;
    }
    switch (ropeState) {
        case RopeShootState::FlyStarting: RopeFlyStart(); break;
        case RopeShootState::DragStarting: Drag(); break;
        case RopeShootState::Flying: RopeFlying(); break;
        case RopeShootState::Default: ShootRope(); break;
    }
}

void AnimationController::ShootRope() {
    // A rope animation is still playing, so the shot is dropped before the cooldown starts and can
    // be tried again on a later call.
    if (!RopeAnimationsFinished()) {
        ropeIsActive = false;
        return;
    }
    cooldownStartTime = Time::Now();
    PointSoundManager::Instance()->PlaySoundAtPoint(Host().Position(), TypeOfSound::RopeShoot);

    const engine::Ray ray =
        CameraManager::Instance()->RigCamera->ScreenPointToRay(TargetManager::Instance()->RopeAimPosition());
    const Vec3 heading = ray.Direction.Flat();
    // Stretches the ray so that its horizontal reach equals maxRopeXZDistance. With a distance of
    // 30 and a flat part of 0.5 the length is 60; straight up or down it is capped at 30 / 0.01 =
    // 3000.
    const float length = maxRopeXZDistance / std::max(heading.Length(), kSteepestAim);
    const std::vector<RayHit> hits =
        engine::Physics::CastRayAll(ray, length, WallsLayerMask | DragLayerMask | DoNotShootThroughThisLayerMask);
    // A vertical shot has no horizontal direction to face, so the body keeps its own.
    if (heading != Vec3::Zero()) Host().SetForward(heading);

    // Hits are tried in the order in which the cast returns them. A blocking layer ends the
    // search, and a hit that cannot be caught passes on to the next one.
    for (const RayHit& hit : hits) {
        if (DoNotShootThroughThisLayerMask.Has(hit.Collider->Host().Layer())) break;
        if (TryToCatch(hit)) return;
    }
    // A miss uses up the cooldown but no stamina, which is charged only in BeginRopeStage.
    rope->ShootFail(ray.Direction, length, ropeExpandTime, ropeStraighteningTime);
    if (AnimOnGround || superFlying_) MainAnimator->SetTrigger(kRopeFail);
    ropeIsActive = false;
}

// Returns true once a stage has begun, and false to let the caller try the next hit. A wall to fly
// to is preferred over something to drag when an object is on both layers.
bool AnimationController::TryToCatch(const RayHit& hit) {
    Object& object = hit.Collider->Host();
    if (object.Tag() == tags::kPlayer || object.IsUnder(Host()) || hit.Distance <= kNearestCatch) return false;
    target = {hit.Point, hit.Normal, hit.Distance, hit.Collider};

    if (!superFlying_ && EnableClimbWalls && WallsLayerMask.Has(object.Layer()) && IsClimbAngle(hit.Normal)) {
        // Only the flight's destination is shifted by the offset; the rope itself is still drawn
        // to the real hit point.
        target.Point -= targetOffset;
        rope->ShootTarget(hit.Point, ropeExpandTime, ropeStraighteningTime);
        BeginRopeFlyStage();
        return true;
    }
    if (DragLayerMask.Has(object.Layer()) && !IsWallClimbing() && !gliding_) {
        rope->ShootMovingTarget(object, RopeDragAbility::MovingTargetOffset(hit), ropeExpandTime,
                                ropeStraighteningTime);
        BeginDragStage();
        return true;
    }
    return false;
}

// startTime is the moment from which RopeFlyStart and Drag measure their delays.
void AnimationController::BeginRopeStage(RopeShootState stage, AnimationName trigger) {
    player->stats.stamina.SetAmount(-StaminaCost);
    startTime = Time::Now();
    ropeState = stage;
    MainAnimator->SetTrigger(trigger);
}

void AnimationController::BeginRopeFlyStage() {
    rbody->SetUsesGravity(false);
    BeginRopeStage(RopeShootState::FlyStarting, kShootRopeFly);
    if (!AnimOnGround) return;
    velocity.y = kLiftOffSpeed;
    // Cleared by hand because RopeFlying cancels the flight as soon as AnimOnGround is true.
    AnimOnGround = false;
    JumpEvent.Raise();
}

void AnimationController::BeginDragStage() {
    BeginRopeStage(RopeShootState::DragStarting, kShootRopeDrag);
}

void AnimationController::RopeFlyStart() {
    if (Time::Now() - startTime < flyStartDelay) return;
    // The wall is already within reach, so climbing starts without a flight. The trigger is
    // cleared so that it cannot start the fly animation later.
    if (hasWall_) {
        MainAnimator->ClearTrigger(kShootRopeFly);
        animState = AnimState::WallClimb;
        EndRopeFlight();
        return;
    }
    // Clears the old motion, so that the start speed comes from the impulse alone.
    rbody->SetVelocity(velocity = {});
    CameraManager::Instance()->SetMode(Modes::Type::Fly, true);
    flyCameraEnabled = true;
    rbody->AddForce(TargetDirection() * ropeStartForce, engine::Push::Impulse);
    ropeState = RopeShootState::Flying;
}

// Pulls the body toward the target on each call, then looks for an ending: touching something or
// jumping goes first, arriving second and a new shot last.
void AnimationController::RopeFlying() {
    Show(Skill, false);
    Host().LookAt(target.Point);
    rbody->AddForce(TargetDirection() * ropeForce);
    if (weaponController) weaponController->ActivateFists();
    if (std::abs(Host().Position().y - target.Point.y) < kLevelWithTarget) velocity.y = 0;

    if (AnimOnGround || hasWall_ || input.jump) {
        RopeFlyCancel();
    } else if (TargetDistance() < rbody->Velocity().Length() * Time::Delta() * kStepsToArrive) {
        RopeFlyFinish();
    } else if (WantsRopeShot()) {
        RopeFlyReshoot();
    }
}

void AnimationController::RopeFlyReshoot() {
    // Reset first, so that a shot that catches nothing does not leave the Flying state behind.
    ropeState = RopeShootState::Default;
    ShootRope();
}

void AnimationController::RopeFlyCancel() {
    // LookAt has pitched the body toward the target, and only its heading should remain.
    KeepOnlyYaw();
    EndRopeFlight();
}

void AnimationController::RopeFlyFinish() {
    rbody->SetVelocity(velocity = {});
    animState = AnimState::WallClimb;
    // Places the body 0.5 out from the target point along the normal, facing the wall. For a point
    // at z = 10 with normal (0, 0, -1) that is z = 9.5, looking along +z.
    Host().SetPose(target.Point + target.Normal * kWallGap, Quat::LookRotation(-target.Normal));
    EndRopeFlight();
}

void AnimationController::EndRopeFlight() {
    Show(Skill, true);
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    rope->Disable();
}

void AnimationController::Drag() {
    if (Time::Now() - startTime < dragDelay) return;
    rope->Decrease();
    // The rope is released before the target is examined, so it becomes free even if there is
    // nothing left to drag.
    ropeIsActive = false;
    ropeState = RopeShootState::Default;

    // What was hooked may have died or gone back to its pool meanwhile.
    if (!target.Collider || !target.Collider->IsLive()) return;
    const Ref<engine::Body> hooked = target.Collider->AttachedBody();
    // The object holding the physics body is asked first, as the collider that was hit may sit on
    // a part of it.
    if (const auto draggable = (hooked ? hooked->Host() : target.Collider->Host()).Find<IDraggable>()) {
        draggable->Drag({target.Point, target.Normal, target.Distance, target.Collider}, *rbody);
    }
}

bool AnimationController::RopeAnimationsFinished() const {
    const engine::StateInfo state = MainAnimator->CurrentState();
    return !state.Is(kDragState) && !state.Is(kFailState);
}

void AnimationController::HideShowButtons() {
    const bool unlocked = TutorialGate::Instance()->TutorialFinished();
    Show(SprintButton, !ropeIsActive && !IsWallClimbing());
    Show(Skill, unlocked && ropeState != RopeShootState::Flying);

    const bool canShoot = unlocked && player->stats.stamina.Current >= StaminaCost && animState != AnimState::MoveAim;
    // Losing the right to shoot restarts the delay, so the buttons do not reappear at once when it
    // returns.
    if (!canShoot) activateTimer = 0;
    for (const Ref<Object>& button : ShootRopeButtons) {
        if (canShoot && button) {
            ActivateObjectWithDelay(*button, kButtonDelay);
        } else {
            Show(button, false);
        }
    }
}

// Meant to be called repeatedly, adding one step of waiting each time. For one hidden button, a
// delay of 0.5 and a step of 0.02 take about 25 calls. The timer is shared by the buttons of the
// list.
void AnimationController::ActivateObjectWithDelay(Object& obj, float delay) {
    if (obj.IsSwitchedOn()) return;
    if (activateTimer < delay) {
        activateTimer += Time::kStep;
        return;
    }
    activateTimer = 0;
    obj.SetActive(true);
}

}  // namespace game
