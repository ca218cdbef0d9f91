// The arithmetic of riding a two-wheeler, apart from the bodies it moves.
#pragma once

namespace game::two_wheeler {

/// Impact speeds along the contact normal, in m/s, from which the rider is thrown off.
inline constexpr float kMotorcycleDropSpeed = 15;
inline constexpr float kBicycleDropSpeed = 14.8f;

/// Whether a blow of that speed throws the rider: a hard one, or any while both wheels are in the air.
constexpr bool ThrowsRider(float impactSpeed, float dropSpeed, bool anyWheelGrounded) {
    return (impactSpeed < 0 ? -impactSpeed : impactSpeed) >= dropSpeed || !anyWheelGrounded;
}

/// The share of the way to the stick that the motorcycle's steering goes in one frame. It steers less at speed, and
/// comes back five times faster when the stick is let go.
float SteerFraction(float seconds, float speed, float maxSpeed, bool stickReleased);

/// The roll, in degrees, that a motorcycle leans into at this steering and speed (km/h).
float LeanTarget(float maxLeanAngle, float steerInput, float speed, float maxSpeed, float speedToNextGear);

/// The torques on the two wheels for one pedal position.
struct Brakes {
    float Front = 0;
    float Rear = 0;
    bool Braking = false;  ///< slowing forward motion
};
Brakes BrakesFor(float motorInput, bool reversing, float brake);

/// The torque on the rear wheel of a bicycle, or of a motorcycle going backwards.
float ReverseTorque(float motorInput, float engineTorque, float share, float speed);

}  // namespace game::two_wheeler
