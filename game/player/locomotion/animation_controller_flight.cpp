// Super-flight.
#include "engine/physics/body.h"
#include "game/actors/sensors/surface_sensor.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"

namespace game {
namespace {

constexpr float kFlightDrag = 1;
constexpr float kStickDeadZone = 0.1f;
constexpr float kSurfacingRate = 2;  ///< shares of the way up out of the water, a second

}  // namespace

// The player's IsFlying is the wish and superFlying_ is the state reached. Start and stop run only
// when the two differ, so each runs once per change however often this is called.
void AnimationController::ManageSuperFlying() {
    if (!UseSuperFly) return;
    if (player->IsFlying()) SetGliding(false);
    if (player->IsFlying() != superFlying_) superFlying_ ? StopSuperFlying() : StartSuperFlying();
}

void AnimationController::StartSuperFlying() {
    rbody->SetDrag(kFlightDrag);
    HoldFlightImmunities(RDCollInvulOnFly, RDExpInvulOnFly);
    SwitchButtonsState();
    // Set before the event is raised, so that a listener already sees the flight as running.
    superFlying_ = true;
    StartSuperFlyEvent.Raise();
}

// Undoes what the start and the flight changed. A sprint can leave the body pitched and the
// capsule lying, so both are brought upright here.
void AnimationController::StopSuperFlying() {
    ResetDrag();
    ResetCollisionNormal();
    HoldFlightImmunities(false, false);
    SwitchButtonsState();
    superFlying_ = false;
    StopSuperFlyEvent.Raise();
    KeepOnlyYaw();
    SetCapsuleToVertical();
}

void AnimationController::ResetDrag() {
    if (rbody) rbody->SetDrag(defaultDrag);
}

// The flag lasts for one call of SuperFlyMovement, which reads and clears it in one step.
void AnimationController::ResetCollisionNormal() {
    collisionNormal = {};
    resetNearWalls = true;
}

// The body counts its immunities, so a flight gives back exactly those that it took.
void AnimationController::HoldFlightImmunities(bool collisions, bool explosions) {
    // std::exchange stores the new value and returns the old one, so the player is told only about
    // a change. Calling with false twice gives an immunity back once, which keeps the count
    // balanced.
    if (std::exchange(holdsCollisionImmunity_, collisions) != collisions) player->SetRDCollInvul(collisions);
    if (std::exchange(holdsExplosionImmunity_, explosions) != explosions) player->SetRDExpInvul(explosions);
}

// Switching off in mid-flight gives the immunity back at once. Switching on only stores the
// setting, which the next StartSuperFlying reads.
void AnimationController::SetCollisionInvulStatus(bool status) {
    RDCollInvulOnFly = status;
    if (!status) HoldFlightImmunities(false, holdsExplosionImmunity_);
}

void AnimationController::SetExplosionInvulStatus(bool status) {
    RDExpInvulOnFly = status;
    if (!status) HoldFlightImmunities(holdsCollisionImmunity_, false);
}

bool AnimationController::FlyButtonsCoolingDown() const {
    return Time::Now() < FlyInputsCDstart + FlyInputsCD;
}

// Flips each button from its own current state. A flight that starts and stops within the cooldown
// flips the buttons only once, and AutoResetButtonsState can show them again later.
void AnimationController::SwitchButtonsState() {
    if (FlyButtonsCoolingDown()) return;
    FlyInputsCDstart = Time::Now();
    for (const Ref<Object>& button : FlyInputs) {
        if (button) button->SetActive(!button->IsSwitchedOn());
    }
}

// The first button stands for the whole list. An empty list or a null first entry counts as not
// hidden, so nothing happens then.
void AnimationController::AutoResetButtonsState() {
    const bool firstIsHidden = !FlyInputs.empty() && FlyInputs.front() && !FlyInputs.front()->IsSwitchedOn();
    if (!firstIsHidden || FlyButtonsCoolingDown()) return;
    for (const Ref<Object>& button : FlyInputs) {
        if (button) button->SetActive(true);
    }
}

// Reads forwardAmount and strafeAmount, which ConvertMoveInput derives from the stick, so that
// conversion has to come first for the current input to count.
void AnimationController::SuperFlyMovement(Vec3 lookDelta) {
    Object& body = Host();
    rbody->SetUsesGravity(false);
    // A reset reports the walls once more, which makes the player choose its camera configuration anew.
    flyNearWalls = std::exchange(resetNearWalls, false) || collisionNormal != Vec3::Zero();
    turnAnimMult = flyNearWalls ? -1 : 1;

    if (SurfaceSensor && SurfaceSensor->InWater()) {
        const Vec3 surface = body.Position().WithY(SurfaceSensor->CurrWaterSurfaceHeight());
        // Covers a share of the remaining gap on each call. With a delta of 0.02 s the share is
        // 0.04, so the rise slows as the surface comes near.
        body.SetPosition(Lerp(body.Position(), surface, kSurfacingRate * Time::Delta()));
    }

    const Vec3 angles = WantedFlightAngles(lookDelta);
    Vec3 flight;
    if (input.sprint) {
        if (!flyNearWalls) body.SetRotation(Quat::Euler(angles));
        SetCapsuleToHorizontal();
        // High up, the body's own forward is used, so pitching it steers the climb or dive. Near
        // the ground or water, FlightDirection keeps the path from sinking.
        flight = (IsFlyingLow() ? FlightDirection() : body.Forward()) * (SuperFlySprintSpeed * forwardAmount);
    } else {
        // Only the yaw is passed on, so a pitch left over from a sprint fades out.
        body.SetRotation(Lerp(body.Rotation(), Quat::Euler(0, angles.y, 0), Time::Delta() * FlyRotationLerpMult));
        SetCapsuleToVertical();
        // forwardAmount keeps its sign: at -0.5 the body moves against the camera's forward at
        // half of SuperFlyBackwardsSpeed.
        const float speed = input.inputMove.y >= 0 ? SuperFlySpeed : SuperFlyBackwardsSpeed;
        flight = FlightDirection() * (speed * forwardAmount) +
                 cameraTransform->Right() * (SuperFlyStrafeSpeed * strafeAmount);
    }
    // With the stick at rest the velocity is left alone, and the body coasts to a stop under the
    // flight drag.
    if (IsStickPushed()) rbody->SetVelocity(flight);
}

bool AnimationController::IsStickPushed() const {
    return std::abs(input.inputMove.x) >= kStickDeadZone || std::abs(input.inputMove.y) >= kStickDeadZone;
}

bool AnimationController::IsFlyingLow() const {
    return AnimOnGround || (SurfaceSensor && (SurfaceSensor->AboveWater() || SurfaceSensor->InWater()));
}

/// A sprint pitches toward the look point, and any other flight turns toward it.
Vec3 AnimationController::WantedFlightAngles(Vec3 lookDelta) const {
    Vec3 turn;
    if (input.sprint) {
        // Negated so that looking up gives a negative pitch: y = 1 and z = 1 give -45 degrees.
        turn.x = -engine::ToDegrees(engine::Atan2(lookDelta.y, lookDelta.z));
    } else if (IsStickPushed() || input.AttackState.Aim) {
        turn.y = engine::ToDegrees(engine::Atan2(lookDelta.x, lookDelta.z));
    }
    Vec3 angles = (Host().Rotation() * Quat::Euler(turn * AimSmoothing())).EulerAngles().WithZ(0);
    // Positive pitch points down, so the minimum limits a dive and leaves a climb free.
    if (IsFlyingLow()) angles.x = std::min(angles.x, MaxAngleNearTheGround);
    return angles;
}

/// The camera's forward, kept out of the ground and along a wall.
Vec3 AnimationController::FlightDirection() const {
    Vec3 direction = cameraTransform->Forward();
    if (input.inputMove.y <= 0) return direction;
    if (IsFlyingLow() && direction.y < 0) direction.y = 0;
    // A zero normal gives a dot product of 0 and changes nothing. Heading (0.6, 0, 0.8) into a
    // wall with normal (0, 0, -1) gives -0.8, so the heading becomes (0.6, 0, 0) and is normalised
    // to (1, 0, 0), sliding along the wall at full length.
    if (Dot(direction, collisionNormal) < 0) direction = ProjectOnPlane(direction, collisionNormal).Normalized();
    return direction;
}

}  // namespace game
