// How a plane flies under its throttle, and how it is left gliding.
#include "game/vehicles/aircraft/aircraft_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/wheel.h"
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

constexpr float kIdlePower = 0.05f;         ///< of the propeller's top speed while the pilot sits
constexpr float kCameraFollowShare = 0.1f;  ///< of the way to the cockpit in a step
// With the slider pushed from 0 to 1 the thrust goes 0.1, 0.19, 0.271 and so on, closing in
// without a jump.
constexpr float kThrustFollowShare = 0.1f;  ///< of the way to the slider in a step
constexpr float kSlowestTurn = 5;           ///< m/s below which the nose keeps its own way
constexpr float kTurnSpan = 50;             ///< m/s more at which it points along its flight
constexpr float kLiftPerSpeed = 1.0f / 3;
constexpr float kGravity = 9.8f;
constexpr float kSunkDrag = 1;
constexpr float kFreeWheelTorque = 1;  ///< N·m, so that the wheels roll

}  // namespace

ENGINE_TYPE(AircraftController);

void AircraftController::Describe(Description<AircraftController>& type) {
    type.Extends<VehicleController>()
        .Field("GroundLayerMask", &AircraftController::GroundLayerMask)
        .Field("RigidbodyAngularDrag", &AircraftController::RigidbodyAngularDrag);
}

float AircraftController::EngineAcceleration(float acceleration, float thrust, float maxSpeed, float forwardSpeed) {
    // The pull fades in a straight line to zero at maxSpeed and brakes beyond it. Acceleration 10,
    // thrust 0.5, maxSpeed 50 and forward speed 20 give 10 * 0.5 * 30 / 50 = 3. A maxSpeed of zero
    // gives no pull instead of a division by zero.
    return maxSpeed > 0 ? acceleration * thrust * (maxSpeed - forwardSpeed) / maxSpeed : 0;
}

float AircraftController::Lift(float horizontalSpeed) {
    // 15 m/s gives 5. The cap keeps lift from outgrowing gravity, so speed alone does not make a
    // level plane climb.
    return std::min(horizontalSpeed * kLiftPerSpeed, kGravity);
}

float AircraftController::TurnIntoFlight(float speed) {
    // 5 m/s gives 0, 30 gives 0.5 and 55 gives 1, where the nose swings fully onto the flight path
    // within one step.
    return engine::Clamp01((speed - kSlowestTurn) / kTurnSpan);
}

void AircraftController::Init(game::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    IsInitialized = false;
    state = {};
    if (const Ref<DrivableAircraft> aircraft = drivableVehicle.Host().Find<DrivableAircraft>())
        currentAircraft = aircraft;
    // MaxSpeed is in km/h: 180 with a stat of 1 becomes 50 m/s, the unit of the body's velocity
    // that Fly compares it with.
    state.maxSpeed =
        drivableVehicle.MaxSpeed * player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed) * KmhToMetresASecond;
    state.acceleration = drivableVehicle.Acceleration;
    steerWheel = currentAircraft ? currentAircraft->steerWheel : nullptr;

    engine::Slider& throttle = *AircraftControlPanel::Instance()->AircraftSpeedSlider;
    throttle.SetLimits(0, 1);
    throttle.SetValue(0);
    // Until TakeOff sets IsInitialized, OnStep moves the camera and nothing else. DeInit cancels
    // the call, so a plane left early does not start flying.
    CallAfter(EnterInAnimationLength, &AircraftController::TakeOff);

    if (drivableVehicle.Wheels) {
        for (const Ref<engine::Wheel>& wheel : drivableVehicle.Wheels->FindAllInChildren<engine::Wheel>()) {
            wheel->SetBrakeTorque(0);
            wheel->SetMotorTorque(kFreeWheelTorque);
        }
    }
    CameraManager& camera = *CameraManager::Instance();
    // The manager has to be off while FollowWithCamera moves its object, or both would place the
    // same camera; DeInit turns it on again.
    camera.SetEnabled(false);
    cameraTransform = camera.Host();
    currentCameraTarget = currentAircraft ? currentAircraft->CameraPos : nullptr;
    if (currentCameraTarget) cameraTransform->SetPose(currentCameraTarget->Position(), currentCameraTarget->Rotation());
    state.defaultDrag = MainRigidbody->Drag();
}

void AircraftController::TakeOff() {
    IsInitialized = true;
    MainRigidbody->SetAngularDrag(RigidbodyAngularDrag);
}

void AircraftController::Animate(game::DrivableVehicle& drivableVehicle) {
    // Looked up once and kept until DeferredDeInit, because DeInit reads GetOutAnimationTime from
    // it right after calling this.
    if (!aircraftSpecific) aircraftSpecific = VehicleSpecific.As<AircraftSpecific>();
    if (!aircraftSpecific || !aircraftSpecific->CarAnimator || !drivableVehicle.AnimateGetInOut) return;
    aircraftSpecific->CarAnimator->SetBool(CarSpecific::EnterInCarAnimatorBool, true);
    aircraftSpecific->CarAnimator->SetTrigger(CarSpecific::LeftDoorOpenTrigger);
}

void AircraftController::FollowWithCamera() const {
    if (!currentCameraTarget || !cameraTransform) return;
    cameraTransform->SetPose(Lerp(cameraTransform->Position(), currentCameraTarget->Position(), kCameraFollowShare),
                             Slerp(cameraTransform->Rotation(), currentCameraTarget->Rotation(), kCameraFollowShare));
}

void AircraftController::OnStep() {
    FollowWithCamera();
    if (!IsInitialized || !currentAircraft) return;
    // Uses the thrust of the step before, since Fly updates it further down.
    currentAircraft->SetEnginePower(state.thrust + kIdlePower);
    VehicleController::OnStep();
    // Asked again because a DeInit during the base step clears currentAircraft and the flag, and
    // Fly must not run after it.
    if (!IsInitialized) return;
    Fly();
}

void AircraftController::Fly() {
    const Object& body = DrivableVehicle->Host();
    engine::Body& rigidBody = *MainRigidbody;
    // The dot product is the sine of the nose's climb, so the stick sets an angle to hold, not a
    // rate. At 30 degrees up a centred stick gives -0.5 and brings the nose down, while a stick at
    // 0.5 cancels it and keeps the climb.
    state.xAccelerationInput =
        engine::Clamp(Controls::GetAxis(XAccelerationAxisName) - Dot(body.Forward(), Vec3::Up()), -1, 1);
    state.zAccelerationInput = -Controls::GetAxis(ZAccelerationAxisName);

    const Vec3 velocity = rigidBody.Velocity();
    const float speed = velocity.Length();
    // Steering force grows with speed: at 40 m/s an input of 0.5 pushes along the body's up axis
    // with 20 m/s². A plane at rest does not answer the stick.
    state.thrustVector = {speed * -state.zAccelerationInput, speed * state.xAccelerationInput, 0};
    // A zero velocity has no direction to look along. The turn comes before the engine's part, so
    // the forward speed there is measured along the new nose.
    if (speed > 0) {
        DrivableVehicle->Host().SetRotation(
            Slerp(body.Rotation(), Quat::LookRotation(velocity, body.Up()), TurnIntoFlight(speed)));
    }

    // With the engine off the plane gets neither pull nor stick force, but it still turns into its
    // flight path and has lift, which makes it glide.
    if (engineEnabled) {
        const float slider = AircraftControlPanel::Instance()->AircraftSpeedSlider->Value();
        state.thrust += (slider - state.thrust) * kThrustFollowShare;
        const float forward = Dot(velocity, body.Forward());
        const float pull = EngineAcceleration(state.acceleration, state.thrust, state.maxSpeed, forward);
        rigidBody.AddLocalForce(Vec3::Forward() * (pull * Time::kStep), engine::Push::VelocityChange);
        rigidBody.AddLocalForce(state.thrustVector * Time::kStep, engine::Push::VelocityChange);
    } else {
        state.thrust = 0;
    }
    // Leaves out vertical speed, so a straight dive yields no lift.
    const float horizontal = Vec2{velocity.x, velocity.z}.Length();
    rigidBody.AddLocalForce(Vec3::Up() * (Lift(horizontal) * Time::kStep), engine::Push::VelocityChange);
    // Shortens the velocity and keeps its direction; the limit holds for a dive as well as for
    // level flight.
    if (rigidBody.Velocity().Length() > state.maxSpeed) {
        rigidBody.SetVelocity(rigidBody.Velocity().Normalized() * state.maxSpeed);
    }
}

// Leaves in two stages: flight, camera and engine end now, while the base DeInit and the callback
// wait for the getting-out animation.
void AircraftController::DeInit(engine::Action callbackAfterDeInit) {
    CancelCalls(&AircraftController::TakeOff);
    IsInitialized = false;
    MainRigidbody->SetDrag(state.defaultDrag);
    CameraManager::Instance()->SetEnabled(true);
    currentCameraTarget = nullptr;
    steerWheel = nullptr;
    deInitAction = std::move(callbackAfterDeInit);
    if (currentAircraft) {
        currentAircraft->SetEnginePower(0);
        // Left to glide on.
        currentAircraft->PilotLoss();
        // Has to run before currentAircraft is cleared, and before the delay below is read.
        Animate(*currentAircraft);
    }
    currentAircraft = nullptr;
    CallAfter(aircraftSpecific ? aircraftSpecific->GetOutAnimationTime : 0, &AircraftController::DeferredDeInit);
}

void AircraftController::DeferredDeInit() {
    aircraftSpecific = nullptr;
    // The exchange empties deInitAction before the base runs, so a callback that boards or leaves
    // again does not meet the old action.
    VehicleController::DeInit(std::exchange(deInitAction, {}));
}

void AircraftController::FinishDeInit() {
    // Cuts the animation's wait short. With nothing pending it returns, and the cancel before the
    // direct call keeps the base DeInit from running twice.
    if (!IsCallPending(&AircraftController::DeferredDeInit)) return;
    CancelCalls(&AircraftController::DeferredDeInit);
    DeferredDeInit();
}

void AircraftController::Drowning() {
    VehicleController::Drowning();
    MainRigidbody->SetDrag(kSunkDrag);
    MainRigidbody->SetAngularDrag(kSunkDrag);
}

}  // namespace game
