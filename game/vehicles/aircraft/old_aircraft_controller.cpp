/*
 * Flies a plane by pushing it along its nose at the slider's speed and turning its body straight
 * from the stick, with gravity off below a ceiling. Init borrows the camera and the slider, and
 * each step reads the slider, then the stick and the ground, then tilts and pushes. DeInit has to
 * give back what was borrowed: gravity, the slider's maximum, and the camera with its former
 * parent.
 */
#include "game/vehicles/aircraft/old_aircraft_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/reflect/description.h"
#include "engine/ui/slider.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/vehicles/aircraft/aircraft_control_panel.h"
#include "game/vehicles/aircraft/aircraft_specific.h"
#include "game/vehicles/aircraft/drivable_aircraft.h"
#include "game/vehicles/cars/car_specific.h"

namespace game {
namespace {

// A step of 0.02 s covers 4% of the remaining roll, so levelling slows down as it nears zero.
constexpr float kRollBackRate = 2;  ///< of the way to level a second

}  // namespace

ENGINE_TYPE(OldAircraftController);

void OldAircraftController::Describe(Description<OldAircraftController>& type) {
    type.Extends<VehicleController>()
        .Field("GroundLayerMask", &OldAircraftController::GroundLayerMask)
        .Field("Speed", &OldAircraftController::Speed)
        .Field("canFly", &OldAircraftController::canFly);
    DescribeStick(type);
    type.Field("AvaibleToFlyBladesRotateSpeed", &OldAircraftController::AvaibleToFlyBladesRotateSpeed)
        .Field("AngleRessurectSpeed", &OldAircraftController::AngleRessurectSpeed)
        .Field("RigidbodyAngularDrag", &OldAircraftController::RigidbodyAngularDrag)
        .Field("OpenCabineSound", &OldAircraftController::OpenCabineSound)
        .Field("cameraTartget", &OldAircraftController::cameraTartget);
}

void OldAircraftController::Init(game::DrivableVehicle& drivableVehicle) {
    FlyingController::Init(drivableVehicle);
    throttleState = {};
    currentAircraft = drivableVehicle.Host().Find<DrivableAircraft>();
    engine::Slider& throttle = *AircraftControlPanel::Instance()->AircraftSpeedSlider;
    // Kept before OnStep raises the limit. A slider maximum of 20 and a stat of 1 make maxSpeed
    // 21; without the old value the next boarding would start from 21 and reach 22.
    throttleState.sliderMaximum = throttle.Maximum();
    throttleState.maxSpeed = throttle.Maximum() + player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed);
    throttle.SetValue(0);
    CallAfter(EnterInAnimationLength, &OldAircraftController::TakeOff);

    CameraManager& camera = *CameraManager::Instance();
    camera.SetEnabled(false);
    cameraTransform = camera.Host();
    // The camera is about to become a child of the plane, so its old parent is remembered for
    // DeInit; otherwise it would stay attached to a plane that has been left.
    cameraParent = cameraTransform->Parent();
    if (currentAircraft && currentAircraft->CameraPos) {
        cameraTransform->SetParent(currentAircraft->CameraPos);
        // An empty local pose puts the camera exactly on CameraPos, and from then on it moves with
        // the plane by itself.
        cameraTransform->SetLocalPose({}, {});
    }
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
    throttleState.speedValue = throttle.Value();
    throttle.SetLimits(throttle.Minimum(), throttleState.maxSpeed);
    Speed = throttleState.speedValue;

    // Calls VehicleController directly, so the flying steps are made one by one below.
    VehicleController::OnStep();
    // The base step can end the ride; after a DeInit the stick must no longer turn the body or
    // switch gravity off.
    if (!IsInitialized) return;
    ReadInputs();
    CheckGround();
    const Object& body = DrivableVehicle->Host();
    // Off anew at each step and back on above MaximumAricraftY, where the push stops too, so a
    // plane that climbs too high sinks back below the ceiling and flies on.
    MainRigidbody->SetUsesGravity(false);
    Tilt();

    if (canFly) {
        if (body.Position().y < MaximumAricraftY) {
            // Speed acts as an acceleration: a slider at 20 adds 20 m/s over each second of steps.
            MainRigidbody->AddForce(body.Forward() * (Speed * Time::kStep), engine::Push::VelocityChange);
        } else {
            MainRigidbody->SetUsesGravity(true);
        }
    }
    // Comes after Tilt, because the camera has by then turned with the plane. Dropping the roll
    // keeps the horizon level while the plane banks.
    const Vec3 angles = cameraTransform->Rotation().EulerAngles();
    cameraTransform->SetRotation(Quat::Euler(angles.x, angles.y, 0));
}

float OldAircraftController::LevelledRoll(float /*fraction*/) const {
    // The plane levels from the roll that it has, at its own rate.
    const float roll = DrivableVehicle->Host().LocalRotation().EulerAngles().z;
    // DeltaAngle takes the short way round: a roll of 350 is 10 degrees from level, so at 0.02 s
    // it becomes 350.4 and does not unwind through 180. The minimum keeps a frame longer than half
    // a second from overshooting.
    return roll + engine::DeltaAngle(roll, 0) * std::min(1.0f, kRollBackRate * Time::Delta());
}

void OldAircraftController::TiltBody() {
    Object& body = DrivableVehicle->Host();
    // With no pitch input the roll is set outright from flight.xTiltAngle, while pitch and heading
    // stay as they are.
    if (flight.xAccelerationInput == 0) {
        const Vec3 local = body.LocalRotation().EulerAngles();
        body.SetLocalRotation(Quat::Euler(local.x, local.y, flight.xTiltAngle));
    }
    // Turning around its own position rotates the body without moving it. The axes are read afresh
    // for each turn, so the order matters: roll uses the nose after pitching, and the last turn
    // uses the up axis after rolling.
    body.TurnAround(body.Position(), body.Right(), -flight.xAccelerationInput);
    body.TurnAround(body.Position(), body.Forward(), flight.zAccelerationInput);
    // The same input as the roll with the opposite sign, so that banking also changes the heading.
    body.TurnAround(body.Position(), body.Up(), -flight.zAccelerationInput);
}

void OldAircraftController::DeInit(engine::Action callbackAfterDeInit) {
    // A TakeOff still waiting must not run once the plane is left.
    CancelCalls(&OldAircraftController::TakeOff);
    // Gravity comes back however it is left, in the air too, so that the pooled body never keeps it off.
    LeaveToFall();
    IsInitialized = false;
    Level();
    // The slider's maximum is as it was found, so that it does not grow with every boarding.
    AircraftControlPanel::Instance()->AircraftSpeedSlider->SetLimits(0, throttleState.sliderMaximum);
    CameraManager& camera = *CameraManager::Instance();
    camera.SetEnabled(true);
    // The exchange also forgets the parent, so no reference to it outlasts the ride.
    if (cameraTransform) cameraTransform->SetParent(std::exchange(cameraParent, {}));
    currentAircraft = nullptr;
    aircraftSpecific = nullptr;
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

}  // namespace game
