#include "game/vehicles/aircraft/old_aircraft_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "engine/ui/slider.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/controls/controls.h"
#include "game/player/player.h"
#include "game/vehicles/aircraft/aircraft_control_panel.h"
#include "game/vehicles/aircraft/aircraft_specific.h"
#include "game/vehicles/aircraft/drivable_aircraft.h"
#include "game/vehicles/cars/car_specific.h"

namespace game {
namespace {

constexpr float kGroundRayLift = 0.2f;
constexpr float kLeftAngularDrag = 0.05f;
constexpr float kRollBackRate = 2;  ///< of the way to level a second

float MoveToZero(float value, float fraction) {
    return engine::LerpUnclamped(value, 0, fraction);
}

}  // namespace

ENGINE_TYPE(OldAircraftController);

void OldAircraftController::Describe(Description<OldAircraftController>& type) {
    type.Extends<VehicleController>()
        .Field("GroundLayerMask", &OldAircraftController::GroundLayerMask)
        .Field("Speed", &OldAircraftController::Speed)
        .Field("canFly", &OldAircraftController::canFly)
        .Field("TiltAngleSpeed", &OldAircraftController::TiltAngleSpeed)
        .Field("MaxTiltAngle", &OldAircraftController::MaxTiltAngle)
        .Field("VerticalMovementVelocity", &OldAircraftController::VerticalMovementVelocity)
        .Field("MaxVerticalVelocity", &OldAircraftController::MaxVerticalVelocity)
        .Field("VerticalMovementBrakeForce", &OldAircraftController::VerticalMovementBrakeForce)
        .Field("SideMovementForce", &OldAircraftController::SideMovementForce)
        .Field("MaximumSideForce", &OldAircraftController::MaximumSideForce)
        .Field("TorqueForce", &OldAircraftController::TorqueForce)
        .Field("AvaibleToFlyBladesRotateSpeed", &OldAircraftController::AvaibleToFlyBladesRotateSpeed)
        .Field("AngleRessurectSpeed", &OldAircraftController::AngleRessurectSpeed)
        .Field("RigidbodyAngularDrag", &OldAircraftController::RigidbodyAngularDrag)
        .Field("OpenCabineSound", &OldAircraftController::OpenCabineSound)
        .Field("cameraTartget", &OldAircraftController::cameraTartget);
}

void OldAircraftController::Init(game::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    IsInitialized = false;
    state = {};
    currentAircraft = drivableVehicle.Host().Find<DrivableAircraft>();
    engine::Slider& throttle = *AircraftControlPanel::Instance()->AircraftSpeedSlider;
    state.sliderMaximum = throttle.Maximum();
    state.maxSpeed = throttle.Maximum() + player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed);
    throttle.SetValue(0);
    CallAfter(EnterInAnimationLength, &OldAircraftController::TakeOff);

    CameraManager& camera = *CameraManager::Instance();
    camera.SetEnabled(false);
    cameraTransform = camera.Host();
    cameraParent = cameraTransform->Parent();
    if (currentAircraft && currentAircraft->CameraPos) {
        cameraTransform->SetParent(currentAircraft->CameraPos);
        cameraTransform->SetLocalPose({}, {});
    }
}

void OldAircraftController::TakeOff() {
    IsInitialized = true;
    MainRigidbody->SetAngularDrag(RigidbodyAngularDrag);
}

void OldAircraftController::Animate(game::DrivableVehicle& drivableVehicle) {
    if (!aircraftSpecific) aircraftSpecific = VehicleSpecific.As<AircraftSpecific>();
    if (!aircraftSpecific || !aircraftSpecific->CarAnimator || !drivableVehicle.AnimateGetInOut) return;
    aircraftSpecific->CarAnimator->SetBool(CarSpecific::EnterInCarAnimatorBool, true);
    aircraftSpecific->CarAnimator->SetTrigger(CarSpecific::LeftDoorOpenTrigger);
}

void OldAircraftController::OnStep() {
    if (!IsInitialized || !DrivableVehicle) return;
    engine::Slider& throttle = *AircraftControlPanel::Instance()->AircraftSpeedSlider;
    state.speedValue = throttle.Value();
    throttle.SetLimits(throttle.Minimum(), state.maxSpeed);
    Speed = state.speedValue;

    VehicleController::OnStep();
    if (!IsInitialized) return;
    state.xAccelerationInput = Controls::GetAxis(XAccelerationAxisName);
    state.zAccelerationInput = -Controls::GetAxis(ZAccelerationAxisName);
    state.verticalMovementInput = Controls::GetAxis(VerticalMovementAxisName);
    const Object& body = DrivableVehicle->Host();
    state.isGrounded = engine::Physics::CastRay(body.Position() + body.Up() * kGroundRayLift, -body.Up(),
                                                GroundCheckRayDistance, GroundLayerMask)
                           .has_value();
    MainRigidbody->SetUsesGravity(false);
    Tilt();

    if (canFly) {
        if (body.Position().y < MaximumAricraftY) {
            MainRigidbody->AddForce(body.Forward() * (Speed * Time::kStep), engine::Push::VelocityChange);
        } else {
            MainRigidbody->SetUsesGravity(true);
        }
    }
    const Vec3 angles = cameraTransform->Rotation().EulerAngles();
    cameraTransform->SetRotation(Quat::Euler(angles.x, angles.y, 0));
}

void OldAircraftController::Tilt() {
    const float fraction = std::min(1.0f, Time::Delta());
    state.xTiltAngle =
        engine::Clamp(state.xTiltAngle + TiltAngleSpeed * state.xAccelerationInput, -MaxTiltAngle, MaxTiltAngle);
    state.zTiltAngle =
        engine::Clamp(state.zTiltAngle + TiltAngleSpeed * state.zAccelerationInput, -MaxTiltAngle, MaxTiltAngle);
    state.zForce =
        engine::Clamp(state.zForce + state.xAccelerationInput * SideMovementForce, -MaximumSideForce, MaximumSideForce);
    state.xForce =
        engine::Clamp(state.xForce - state.zAccelerationInput * SideMovementForce, -MaximumSideForce, MaximumSideForce);
    Object& body = DrivableVehicle->Host();
    if (state.xAccelerationInput == 0) {
        const Vec3 local = body.LocalRotation().EulerAngles();
        state.xTiltAngle = local.z + engine::DeltaAngle(local.z, 0) * std::min(1.0f, kRollBackRate * Time::Delta());
        state.zForce = MoveToZero(state.zForce, fraction);
        body.SetLocalRotation(Quat::Euler(local.x, local.y, state.xTiltAngle));
    }
    if (state.zAccelerationInput == 0) {
        state.zTiltAngle += engine::DeltaAngle(state.zTiltAngle, 0) * fraction;
        state.xForce = MoveToZero(state.xForce, fraction);
    }
    body.TurnAround(body.Position(), body.Right(), -state.xAccelerationInput);
    body.TurnAround(body.Position(), body.Forward(), state.zAccelerationInput);
    body.TurnAround(body.Position(), body.Up(), -state.zAccelerationInput);
}

void OldAircraftController::DeInit(engine::Action callbackAfterDeInit) {
    CancelCalls(&OldAircraftController::TakeOff);
    // Gravity comes back however it is left, in the air too, so that the pooled body never keeps it off.
    MainRigidbody->SetUsesGravity(true);
    MainRigidbody->SetAngularDrag(kLeftAngularDrag);
    IsInitialized = false;
    state.xTiltAngle = state.zTiltAngle = state.xForce = state.zForce = 0;
    // The slider's maximum is as it was found, so that it does not grow with every boarding.
    AircraftControlPanel::Instance()->AircraftSpeedSlider->SetLimits(0, state.sliderMaximum);
    CameraManager& camera = *CameraManager::Instance();
    camera.SetEnabled(true);
    if (cameraTransform) cameraTransform->SetParent(std::exchange(cameraParent, {}));
    currentAircraft = nullptr;
    aircraftSpecific = nullptr;
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

}  // namespace game
