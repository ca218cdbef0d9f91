#pragma once

#include <vector>

#include "game/vehicles/bikes/bike_wheels.h"

namespace engine {
class Body;
}

namespace game {

/// What one ride of a two-wheeler holds, and none passes on to the next: the rider's inputs, the top speed and the
/// two wheels.
struct TwoWheelerRide {
    float MotorInput = 0;
    float steerInput = 0;
    float leanInput = 0;
    bool crashed = false;
    bool reversing = false;
    float maxSpeed = 180;  ///< km/h
    BikeWheels wheels;

    /// Keeps the frame from rolling over, and tells the steered wheel from the driven one.
    void Mount(engine::Body& body, const std::vector<Ref<engine::Wheel>>& allWheels, const Ref<engine::Wheel>& steered,
               float mass, float maxAngularVelocity);
    /// Brakes the wheels as this step's pedal asks, and tells whether that slows forward motion.
    bool ApplyBrakes(float brake) const;
    /// Whether a blow of that speed, in m/s, throws the rider.
    bool Throws(float relativeSpeed, float dropSpeed) const;
    /// Takes the drive off and holds both wheels, which the next ride sorts out again.
    void Dismount(float brake);
};

}  // namespace game
