// How a helicopter flies, and how it is left.
#include "game/vehicles/copters/helicopter_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "game/actors/sensors/water_sensor.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/controls/controls.h"
#include "game/vehicles/copters/drivable_helicopter.h"
#include "game/vehicles/copters/helicopter_specific.h"

namespace game {
namespace {

constexpr float kGroundRayLift = 0.2f;     ///< metres above the origin that the ground check starts
constexpr float kLeftAngularDrag = 0.05f;  ///< of a helicopter that nobody flies
constexpr float kHeadingDistance = 100;    ///< metres ahead of the camera that it turns to

float Sign(float value) {
    return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f);
}

float MoveToZero(float value, float fraction) {
    return engine::LerpUnclamped(value, 0, fraction);
}

}  // namespace

ENGINE_TYPE(HelicopterController);

void HelicopterController::Describe(Description<HelicopterController>& type) {
    type.Extends<VehicleController>()
        .Field("GroundLayerMask", &HelicopterController::GroundLayerMask)
        .Field("TiltAngleSpeed", &HelicopterController::TiltAngleSpeed)
        .Field("MaxTiltAngle", &HelicopterController::MaxTiltAngle)
        .Field("VerticalMovementVelocity", &HelicopterController::VerticalMovementVelocity)
        .Field("MaxVerticalVelocity", &HelicopterController::MaxVerticalVelocity)
        .Field("VerticalMovementBrakeForce", &HelicopterController::VerticalMovementBrakeForce)
        .Field("SideMovementForce", &HelicopterController::SideMovementForce)
        .Field("MaximumSideForce", &HelicopterController::MaximumSideForce)
        .Field("TorqueForce", &HelicopterController::TorqueForce)
        .Field("MaxBladesRotateSpeed", &HelicopterController::MaxBladesRotateSpeed)
        .Field("AvaibleToFlyBladesRotateSpeed", &HelicopterController::AvaibleToFlyBladesRotateSpeed)
        .Field("RigidbodyAngularDrag", &HelicopterController::RigidbodyAngularDrag)
        .Field("OpenCabineSound", &HelicopterController::OpenCabineSound);
}

void HelicopterController::Init(game::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    IsInitialized = false;
    state = {};
    currentHelicopter = drivableVehicle.Host().Find<DrivableHelicopter>();
    cameraTransform = CameraManager::Instance()->Host();
    OpenCabine(true);
    CallAfter(EnterInAnimationLength, &HelicopterController::Lift);
}

void HelicopterController::Lift() {
    IsInitialized = true;
    MainRigidbody->SetAngularDrag(RigidbodyAngularDrag);
}

void HelicopterController::OpenCabine(bool getIn) {
    const Ref<HelicopterSpecific> specific = VehicleSpecific.As<HelicopterSpecific>();
    if (!specific || !specific->CabinAnimator || !DrivableVehicle->AnimateGetInOut) return;
    specific->CabinAnimator->SetBool(HelicopterSpecific::EnterAnimatorBool, getIn);
    specific->CabinAnimator->SetTrigger(HelicopterSpecific::OpenCabineTrigger);
}

void HelicopterController::OnStep() {
    if (!DrivableVehicle) return;
    if (DrivableVehicle->WaterSensor && DrivableVehicle->WaterSensor->InWater()) Drowning();
    if (!IsInitialized) return;
    VehicleController::OnStep();
    if (!IsInitialized) return;
    ReadInputs();
    SpinUp();
    CheckGround();
    MainRigidbody->SetUsesGravity(!state.avaibleToFly);
    if (!state.avaibleToFly) return;
    Vertical();
    if (state.isGrounded) {
        state.xTiltAngle = state.zTiltAngle = state.xForce = state.zForce = 0;
        return;
    }
    Tilt();
    Heading();
}

void HelicopterController::ReadInputs() {
    state.xAccelerationInput = Controls::GetAxis(XAccelerationAxisName);
    state.zAccelerationInput = -Controls::GetAxis(ZAccelerationAxisName);
    state.verticalMovementInput = Controls::GetAxis(VerticalMovementAxisName);
}

void HelicopterController::SpinUp() {
    const float spin =
        engine::Clamp(currentHelicopter->CurrentBladesRotateSpeed() + Time::Delta(), 0, MaxBladesRotateSpeed);
    currentHelicopter->SetBladesRotateSpeed(spin);
    state.avaibleToFly = spin >= AvaibleToFlyBladesRotateSpeed;
}

void HelicopterController::CheckGround() {
    const Object& body = DrivableVehicle->Host();
    state.isGrounded = engine::Physics::CastRay(body.Position() + body.Up() * kGroundRayLift, -body.Up(),
                                                GroundCheckRayDistance, GroundLayerMask)
                           .has_value();
}

float HelicopterController::VerticalControl(float force, float input, float height, float seconds,
                                            const VerticalTuning& tuning) {
    const bool idle = std::round(force * 10) == 0;
    if (input != 0 && (Sign(input) == Sign(force) || idle)) {
        force += tuning.Velocity * input;
    } else if (input != 0) {
        force = MoveToZero(force, std::min(1.0f, seconds * static_cast<float>(tuning.BrakeForce)));
    } else {
        force = MoveToZero(force, std::min(1.0f, seconds));
    }
    force = engine::Clamp(force, -tuning.Limit, tuning.Limit);
    return height >= MaximumHelicopterY ? -tuning.Limit : force;
}

void HelicopterController::Vertical() {
    const Object& body = DrivableVehicle->Host();
    state.verticalForce =
        VerticalControl(state.verticalForce, state.verticalMovementInput, body.Position().y, Time::Delta(),
                        {VerticalMovementVelocity, MaxVerticalVelocity, VerticalMovementBrakeForce});
    MainRigidbody->AddForce(body.Up() * (state.verticalForce * Time::kStep), engine::Push::VelocityChange);
}

void HelicopterController::Tilt() {
    const float fraction = std::min(1.0f, Time::Delta());
    state.xTiltAngle =
        engine::Clamp(state.xTiltAngle + TiltAngleSpeed * state.xAccelerationInput, -MaxTiltAngle, MaxTiltAngle);
    state.zTiltAngle =
        engine::Clamp(state.zTiltAngle + TiltAngleSpeed * state.zAccelerationInput, -MaxTiltAngle, MaxTiltAngle);
    state.zForce =
        engine::Clamp(state.zForce + state.xAccelerationInput * SideMovementForce, -MaximumSideForce, MaximumSideForce);
    state.xForce =
        engine::Clamp(state.xForce - state.zAccelerationInput * SideMovementForce, -MaximumSideForce, MaximumSideForce);
    if (state.xAccelerationInput == 0) {
        state.xTiltAngle += engine::DeltaAngle(state.xTiltAngle, 0) * fraction;
        state.zForce = MoveToZero(state.zForce, fraction);
    }
    if (state.zAccelerationInput == 0) {
        state.zTiltAngle += engine::DeltaAngle(state.zTiltAngle, 0) * fraction;
        state.xForce = MoveToZero(state.xForce, fraction);
    }
    Object& body = DrivableVehicle->Host();
    body.SetLocalRotation(Quat::Euler(state.xTiltAngle, body.LocalRotation().EulerAngles().y, state.zTiltAngle));
    MainRigidbody->AddLocalForce(Vec3{state.xForce, 0, state.zForce} * Time::kStep, engine::Push::VelocityChange);
}

void HelicopterController::Heading() {
    const Vec3 ahead = cameraTransform->Position() + cameraTransform->Forward() * kHeadingDistance;
    const Vec3 local = DrivableVehicle->Host().PointToLocal(ahead);
    const float distance = local.Length();
    const float share = distance > 0 ? local.x / distance : 0;
    MainRigidbody->AddLocalTorque({0, share * TorqueForce, 0});
}

void HelicopterController::DeInit(engine::Action callbackAfterDeInit) {
    CancelCalls(&HelicopterController::Lift);
    if (state.isGrounded) {
        MainRigidbody->SetUsesGravity(true);
        MainRigidbody->SetAngularDrag(kLeftAngularDrag);
        currentHelicopter->SetBladesRotateSpeed(
            std::min(currentHelicopter->CurrentBladesRotateSpeed(), AvaibleToFlyBladesRotateSpeed));
    } else {
        CallAfter(JumpOutFromHelicopterAnimationLenght, &HelicopterController::EvacuationTilt);
    }
    IsInitialized = false;
    state.xTiltAngle = state.zTiltAngle = state.xForce = state.zForce = 0;
    OpenCabine(false);
    deInitAction = std::move(callbackAfterDeInit);
    const Ref<HelicopterSpecific> specific = VehicleSpecific.As<HelicopterSpecific>();
    CallAfter(specific ? specific->GetOutAnimationTime : 0, &HelicopterController::DeferredDeInit);
}

void HelicopterController::EvacuationTilt() {
    if (!MainRigidbody) return;
    MainRigidbody->SetUsesGravity(true);
    MainRigidbody->SetAngularDrag(kLeftAngularDrag);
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
    VehicleController::DeInit(std::exchange(deInitAction, {}));
}

void HelicopterController::FinishDeInit() {
    if (!IsCallPending(&HelicopterController::DeferredDeInit)) return;
    CancelCalls(&HelicopterController::DeferredDeInit);
    DeferredDeInit();
}

void HelicopterController::StopVehicle(bool /*inMoment*/) {
    IsInitialized = false;
    currentHelicopter->SetBladesRotateSpeed(
        std::min(currentHelicopter->CurrentBladesRotateSpeed(), AvaibleToFlyBladesRotateSpeed));
}

void HelicopterController::Drowning() {
    DisableEngine();
    IsInitialized = false;
    if (!currentHelicopter) return;
    float spin = std::min(currentHelicopter->CurrentBladesRotateSpeed(), AvaibleToFlyBladesRotateSpeed);
    if (spin > 0) spin = std::max(0.0f, spin - Time::Delta());
    currentHelicopter->SetBladesRotateSpeed(spin);
    // It levels out and sinks.
    state.xAccelerationInput = state.zAccelerationInput = 0;
    Tilt();
    state.verticalMovementInput = -1;
    Vertical();
}

}  // namespace game
