/*
 * Sets up the body and wheels for a ride, applies the brake torques that the rules work out, and
 * lets the wheels go at the end.
 */
#include "game/vehicles/bikes/two_wheeler_ride.h"

#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "game/vehicles/bikes/two_wheeler_rules.h"

namespace game {

void TwoWheelerRide::Mount(engine::Body& body, const std::vector<Ref<engine::Wheel>>& allWheels,
                           const Ref<engine::Wheel>& steered, float mass, float maxAngularVelocity) {
    // Physics may not roll the frame; the controller sets the lean itself.
    body.SetRotationLock(engine::RotationLock::Z);
    body.SetMass(mass);
    body.SetMaxAngularSpeed(maxAngularVelocity);
    wheels = BikeWheels::Sort(allWheels, steered);
}

// Writes both torques each time, so a released or driving pedal also clears earlier braking.
bool TwoWheelerRide::ApplyBrakes(float brake) const {
    const two_wheeler::Brakes brakes = two_wheeler::BrakesFor(MotorInput, reversing, brake);
    if (wheels.Front) wheels.Front->SetBrakeTorque(brakes.Front);
    if (wheels.Rear) wheels.Rear->SetBrakeTorque(brakes.Rear);
    return brakes.Braking;
}

bool TwoWheelerRide::Throws(float relativeSpeed, float dropSpeed) const {
    return two_wheeler::ThrowsRider(relativeSpeed, dropSpeed, wheels.AnyGrounded());
}

void TwoWheelerRide::Dismount(float brake) {
    MotorInput = 0;
    wheels.Release(brake);
    // Forgetting the wheels makes later calls skip them.
    wheels = {};
}

}  // namespace game
