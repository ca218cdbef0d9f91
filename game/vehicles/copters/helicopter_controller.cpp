// How a helicopter flies, and how it is left.
#include "game/vehicles/copters/helicopter_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/reflect/description.h"
#include "game/actors/sensors/water_sensor.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/vehicles/copters/drivable_helicopter.h"
#include "game/vehicles/copters/helicopter_specific.h"

namespace game {
namespace {

// The turn depends only on the direction to the point this far ahead, seen from the helicopter.
// The greater the distance, the less the camera's own offset from the craft bends the heading.
constexpr float kHeadingDistance = 100;  ///< metres ahead of the camera that it turns to

// Zero gives 0, so a lift of exactly zero matches neither direction of input. VerticalControl
// covers that case with its idle test.
float Sign(float value) {
    return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f);
}

}  // namespace

ENGINE_TYPE(HelicopterController);

void HelicopterController::Describe(Description<HelicopterController>& type) {
    type.Extends<VehicleController>().Field("GroundLayerMask", &HelicopterController::GroundLayerMask);
    DescribeStick(type);
    type.Field("MaxBladesRotateSpeed", &HelicopterController::MaxBladesRotateSpeed)
        .Field("AvaibleToFlyBladesRotateSpeed", &HelicopterController::AvaibleToFlyBladesRotateSpeed)
        .Field("RigidbodyAngularDrag", &HelicopterController::RigidbodyAngularDrag)
        .Field("OpenCabineSound", &HelicopterController::OpenCabineSound);
}

void HelicopterController::Init(game::DrivableVehicle& drivableVehicle) {
    FlyingController::Init(drivableVehicle);
    // The controller is used for one flight after another, so spin readiness and lift start from
    // their defaults here.
    rotor = {};
    currentHelicopter = drivableVehicle.Host().Find<DrivableHelicopter>();
    cameraTransform = CameraManager::Instance()->Host();
    OpenCabine(true);
    // Until the entering animation has had its 5 seconds the craft stays on the ground. DeInit
    // cancels this call, so a driver who leaves early does not cause a take-off.
    CallAfter(EnterInAnimationLength, &HelicopterController::TakeOff);
}

void HelicopterController::OpenCabine(bool getIn) {
    const Ref<HelicopterSpecific> specific = VehicleSpecific.As<HelicopterSpecific>();
    if (!specific || !specific->CabinAnimator || !DrivableVehicle->AnimateGetInOut) return;
    // The bool is set before the trigger, so the animator already knows whether someone gets in or
    // out when the door transition starts.
    specific->CabinAnimator->SetBool(HelicopterSpecific::EnterAnimatorBool, getIn);
    specific->CabinAnimator->SetTrigger(HelicopterSpecific::OpenCabineTrigger);
}

void HelicopterController::OnStep() {
    if (!DrivableVehicle) return;
    // Water is tested before IsInitialized because Drowning clears that flag. Placed after the
    // test, the sinking would stop after one step.
    if (DrivableVehicle->WaterSensor && DrivableVehicle->WaterSensor->InWater()) Drowning();
    if (!IsInitialized) return;
    VehicleController::OnStep();
    // The flag is read again because the base step ran in between; control that ended there must
    // not go on to move the craft.
    if (!IsInitialized) return;
    ReadInputs();
    SpinUp();
    CheckGround();
    // Once the rotor is fast enough, gravity is off and height depends on the lift alone, so a
    // lift of zero hovers.
    MainRigidbody->SetUsesGravity(!rotor.avaibleToFly);
    if (!rotor.avaibleToFly) return;
    Vertical();
    // On the ground the craft may still climb, but it is levelled instead of tilting or turning to
    // the camera.
    if (flight.isGrounded) return Level();
    Tilt();
    Heading();
}

// The spin grows by one for each second. From rest, with a threshold of 10 and a maximum of 20,
// lift begins after about 10 seconds and full spin comes after 20.
void HelicopterController::SpinUp() {
    const float spin =
        engine::Clamp(currentHelicopter->CurrentBladesRotateSpeed() + Time::Delta(), 0, MaxBladesRotateSpeed);
    currentHelicopter->SetBladesRotateSpeed(spin);
    rotor.avaibleToFly = spin >= AvaibleToFlyBladesRotateSpeed;
}

float HelicopterController::VerticalControl(float force, float input, float height, float seconds,
                                            const VerticalTuning& tuning) {
    // Idle means a lift under 0.05 either way, since 0.04 * 10 rounds to 0 and 0.05 * 10 rounds to
    // 1. Within that range a reversed input starts pushing the new way instead of braking further.
    const bool idle = std::round(force * 10) == 0;
    if (input != 0 && (Sign(input) == Sign(force) || idle)) {
        // With the default tuning, full input adds 0.2 each step, so the limit of 20 is reached
        // from zero in 100 steps.
        force += tuning.Velocity * input;
    } else if (input != 0) {
        // Reversed input brakes harder than a released stick: a step of 0.02 seconds with a
        // BrakeForce of 6 passes 0.12, against 0.02 below. Both are capped at 1 for long steps.
        force = MoveToZero(force, std::min(1.0f, seconds * static_cast<float>(tuning.BrakeForce)));
    } else {
        force = MoveToZero(force, std::min(1.0f, seconds));
    }
    force = engine::Clamp(force, -tuning.Limit, tuning.Limit);
    // At the ceiling the input is overruled. The result is also stored as the new lift, so the
    // craft keeps sinking below the ceiling until that lift has been braked away.
    return height >= MaximumHelicopterY ? -tuning.Limit : force;
}

void HelicopterController::Vertical() {
    const Object& body = DrivableVehicle->Host();
    rotor.verticalForce =
        VerticalControl(rotor.verticalForce, flight.verticalMovementInput, body.Position().y, Time::Delta(),
                        {VerticalMovementVelocity, MaxVerticalVelocity, VerticalMovementBrakeForce});
    // A velocity change ignores mass, so multiplying by the step length makes the lift an
    // acceleration. It acts along the body's own up axis, so a tilted craft is also carried
    // sideways.
    MainRigidbody->AddForce(body.Up() * (rotor.verticalForce * Time::kStep), engine::Push::VelocityChange);
}

// Goes the given share of the shorter way back to zero: a tilt of 20 with a fraction of 0.25 gives
// 15, and a fraction of 1 gives 0.
float HelicopterController::LevelledRoll(float fraction) const {
    return flight.xTiltAngle + engine::DeltaAngle(flight.xTiltAngle, 0) * fraction;
}

void HelicopterController::TiltBody() {
    Object& body = DrivableVehicle->Host();
    // The tilt angles are written outright, while the yaw is read back from the body, so the turn
    // made by Heading's torque is kept.
    body.SetLocalRotation(Quat::Euler(flight.xTiltAngle, body.LocalRotation().EulerAngles().y, flight.zTiltAngle));
    MainRigidbody->AddLocalForce(Vec3{flight.xForce, 0, flight.zForce} * Time::kStep, engine::Push::VelocityChange);
}

void HelicopterController::Heading() {
    const Vec3 ahead = cameraTransform->Position() + cameraTransform->Forward() * kHeadingDistance;
    const Vec3 local = DrivableVehicle->Host().PointToLocal(ahead);
    const float distance = local.Length();
    // The sideways share of the way to the point, from -1 to 1: a local point of (60, 0, 80) lies
    // 100 away and gives 0.6 of TorqueForce. The test avoids a division by zero.
    const float share = distance > 0 ? local.x / distance : 0;
    MainRigidbody->AddLocalTorque({0, share * TorqueForce, 0});
}

// Leaving takes place in stages. A grounded craft is let go at once, while one in the air waits
// until the driver's jump is over before it tips. The base release follows after the get-out time,
// or with no delay if there is no HelicopterSpecific.
void HelicopterController::DeInit(engine::Action callbackAfterDeInit) {
    CancelCalls(&HelicopterController::TakeOff);
    if (flight.isGrounded) {
        LeaveToFall();
        currentHelicopter->SetBladesRotateSpeed(
            std::min(currentHelicopter->CurrentBladesRotateSpeed(), AvaibleToFlyBladesRotateSpeed));
    } else {
        CallAfter(JumpOutFromHelicopterAnimationLenght, &HelicopterController::EvacuationTilt);
    }
    IsInitialized = false;
    Level();
    OpenCabine(false);
    deInitAction = std::move(callbackAfterDeInit);
    const Ref<HelicopterSpecific> specific = VehicleSpecific.As<HelicopterSpecific>();
    CallAfter(specific ? specific->GetOutAnimationTime : 0, &HelicopterController::DeferredDeInit);
}

void HelicopterController::EvacuationTilt() {
    // This runs after a delay, and the body may be gone by then.
    if (!MainRigidbody) return;
    LeaveToFall();
    const Object& body = DrivableVehicle->Host();
    MainRigidbody->AddForce(body.Right() * EvacuationForce, engine::Push::VelocityChange);
    MainRigidbody->AddTorque(-body.Forward() * (EvacuationForce * Time::kStep), engine::Push::VelocityChange);
}

void HelicopterController::DeferredDeInit() {
    // A release that comes before the fall would have begun lets the abandoned helicopter fall now.
    if (IsCallPending(&HelicopterController::EvacuationTilt)) {
        CancelCalls(&HelicopterController::EvacuationTilt);
        EvacuationTilt();
    }
    currentHelicopter = nullptr;
    // The callback is moved out of the member before the base release gets it, so it cannot be
    // handed on a second time.
    VehicleController::DeInit(std::exchange(deInitAction, {}));
}

// Completes a pending release at once, for a caller that cannot wait for the get-out time, such as
// DrivableVehicle::DeInit before it pools the controller. With nothing pending it does nothing.
void HelicopterController::FinishDeInit() {
    if (!IsCallPending(&HelicopterController::DeferredDeInit)) return;
    CancelCalls(&HelicopterController::DeferredDeInit);
    DeferredDeInit();
}

void HelicopterController::StopVehicle(bool /*inMoment*/) {
    IsInitialized = false;
    // The spin is only ever lowered here: 20 drops to 10 with the threshold at 10, while 7 stays
    // 7.
    currentHelicopter->SetBladesRotateSpeed(
        std::min(currentHelicopter->CurrentBladesRotateSpeed(), AvaibleToFlyBladesRotateSpeed));
}

void HelicopterController::Drowning() {
    DisableEngine();
    IsInitialized = false;
    // The reference is set only between Init and DeferredDeInit, but water can be met outside that
    // time.
    if (!currentHelicopter) return;
    float spin = std::min(currentHelicopter->CurrentBladesRotateSpeed(), AvaibleToFlyBladesRotateSpeed);
    if (spin > 0) spin = std::max(0.0f, spin - Time::Delta());
    currentHelicopter->SetBladesRotateSpeed(spin);
    // It levels out and sinks.
    flight.xAccelerationInput = flight.zAccelerationInput = 0;
    Tilt();
    // OnStep returns before ReadInputs while drowning, so this input stands. An upward lift is
    // braked first, then grows downward to its limit.
    flight.verticalMovementInput = -1;
    Vertical();
}

}  // namespace game
