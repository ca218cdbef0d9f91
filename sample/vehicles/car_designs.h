// The sample's models of car, as figures.
#pragma once

#include "game/core/globals/vehicle_type.h"
#include "sample/prelude.h"
#include "sample/sounds/sounds.h"

namespace sample {

enum class CarModel { Sedan, Hatchback, Sports, Van, Pickup, Taxi, Police };

/// A car's outline, in metres: x from its middle, y from the road, z forward.
struct CarShape {
    enum class Back { Boot, Open, Cargo, Bed };

    /// Every model has the same doors and seats, so that one set of clips fits them all.
    static constexpr float kDoorFront = 0.8f;
    static constexpr float kDoorRear = -0.5f;
    static constexpr float kSill = 0.26f;
    static constexpr float kWheelRadius = 0.36f;
    static constexpr float kWheelWidth = 0.28f;
    static constexpr Vec3 kDriverHips{-0.42f, 0.65f, -0.1f};

    Back Rear = Back::Boot;
    float HalfWidth = 0.96f;
    float Nose = 2.25f;
    float Tail = -2.3f;
    float FrontAxle = 1.38f;
    float RearAxle = -1.36f;
    float NoseHeight = 0.88f;
    float TailHeight = 1.0f;
    float Belt = 1.06f;  ///< the lower edge of the windows
    float Roof = 1.64f;
    float RoofFront = 0.3f;
    float RoofRear = -1.05f;
    float CabinRear = -1.55f;

    float Length() const { return Nose - Tail; }
    /// Side -1 is the left.
    Vec3 Hub(float side, float axle) const {
        return {side * (HalfWidth - kWheelWidth / 2 + 0.03f), kWheelRadius, axle};
    }
    Vec3 Hinge(float side) const { return {side * HalfWidth, 0, kDoorFront}; }
};

/// Everything that sets one model apart.
struct CarDesign {
    CarModel Model;
    VehicleList Listed;
    CarShape Shape;
    std::vector<Color> Colors;
    float MaxSpeed = 110;  ///< km/h
    float Acceleration = 0.7f;
    float Grip = 2;  ///< sideways, in g
    float Health = 400;
    Sound Engine = Sound::EngineLoop;

    std::string Name() const;
};

const CarDesign& DesignOf(CarModel model);

/// A car's origin lies this far above the road. Adding it takes a point of the shape to the car's own space.
inline constexpr Vec3 kRoadToCar{0, -0.5f, 0};

}  // namespace sample
