/*
 * Turns the stick's input into tilt angles and side forces, kept in one flight state that Init
 * clears for each use. A flight starts with Init, gets the body's flying drag in TakeOff, and ends
 * with LeaveToFall, which gives the body back to gravity. Tilt works on the inputs that ReadInputs
 * stored last, then leaves it to TiltBody, which the derived controller supplies, to move the
 * body.
 */
#include "game/vehicles/flying_controller.h"

#include "engine/physics/physics.h"
#include "game/camera_input/controls/controls.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {
namespace {

constexpr float kGroundRayLift = 0.2f;     ///< metres above the origin that the ground check starts
constexpr float kLeftAngularDrag = 0.05f;  ///< of a body that nobody flies

}  // namespace

void FlyingController::Init(game::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    // Stays false until TakeOff, so the time of boarding can be told from flight.
    IsInitialized = false;
    flight = {};
}

void FlyingController::TakeOff() {
    IsInitialized = true;
    MainRigidbody->SetAngularDrag(RigidbodyAngularDrag);
}

void FlyingController::LeaveToFall() const {
    MainRigidbody->SetUsesGravity(true);
    MainRigidbody->SetAngularDrag(kLeftAngularDrag);
}

void FlyingController::ReadInputs() {
    flight.xAccelerationInput = Controls::GetAxis(XAccelerationAxisName);
    flight.zAccelerationInput = -Controls::GetAxis(ZAccelerationAxisName);
    flight.verticalMovementInput = Controls::GetAxis(VerticalMovementAxisName);
}

void FlyingController::CheckGround() {
    const Object& body = DrivableVehicle->Host();
    // The ray starts 0.2 m up and is 1 m long, so it finds ground down to 0.8 m below the origin,
    // measured along the body's own up axis.
    flight.isGrounded = engine::Physics::CastRay(body.Position() + body.Up() * kGroundRayLift, -body.Up(),
                                                 GroundCheckRayDistance, GroundLayerMask)
                            .has_value();
}

void FlyingController::Tilt() {
    // Capped at 1 because MoveToZero does not clamp: a longer step would carry a force past zero
    // to the other side.
    const float fraction = std::min(1.0f, Time::Delta());
    flight.xTiltAngle =
        engine::Clamp(flight.xTiltAngle + TiltAngleSpeed * flight.xAccelerationInput, -MaxTiltAngle, MaxTiltAngle);
    flight.zTiltAngle =
        engine::Clamp(flight.zTiltAngle + TiltAngleSpeed * flight.zAccelerationInput, -MaxTiltAngle, MaxTiltAngle);
    flight.zForce = engine::Clamp(flight.zForce + flight.xAccelerationInput * SideMovementForce, -MaximumSideForce,
                                  MaximumSideForce);
    // The sign is opposite to that of zForce: positive z input lowers xForce, while positive x
    // input raises zForce.
    flight.xForce = engine::Clamp(flight.xForce - flight.zAccelerationInput * SideMovementForce, -MaximumSideForce,
                                  MaximumSideForce);
    if (flight.xAccelerationInput == 0) {
        flight.xTiltAngle = LevelledRoll(fraction);
        flight.zForce = MoveToZero(flight.zForce, fraction);
    }
    if (flight.zAccelerationInput == 0) {
        // Takes the short way round to 0. From 10 degrees with a fraction of 0.02, the change is
        // -0.2 and leaves 9.8.
        flight.zTiltAngle += engine::DeltaAngle(flight.zTiltAngle, 0) * fraction;
        flight.xForce = MoveToZero(flight.xForce, fraction);
    }
    TiltBody();
}

}  // namespace game
