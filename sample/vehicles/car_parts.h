// The templates that a car takes from the pool as it is driven, damaged and destroyed.
#pragma once

#include <vector>

#include "game/vehicles/vehicle_status.h"
#include "sample/vehicles/car_designs.h"

namespace engine {
class PhysicsSurface;
}

namespace game {
class CarSpecific;
class DrivableVehicle;
}  // namespace game

namespace sample {

/// The model with doors that open, brake lights and the driver's poses.
CarSpecific& CarSpecificTemplate(const CarDesign& design);
Object& CarControllerTemplate();
Object& WreckTemplate(const CarDesign& design);

enum class EngineSmoke { Wisps, Clouds, Flames };
Object& EngineSmokeTemplate(EngineSmoke smoke);
/// Wisps when a vehicle is worn, clouds when it is badly hurt, and flames before it blows up.
std::vector<game::VehicleStatus::Smoke> EngineSmokes();

/// A water sensor at that place on the body, and the depth, in metres above the body's origin, that the water may
/// reach before the vehicle counts as deep in it.
void AddWaterSensor(DrivableVehicle& vehicle, Vec3 place, float deepWater);

/// Slippery, so that a car scrapes along a wall and does not stick to it.
PhysicsSurface& CarBodywork();
void AddGlass(Object& parent, const CarDesign& design);
/// The colliders, the one round the lower body first. The front windows stay open to bullets.
void AddHull(Object& object, const CarShape& shape);

}  // namespace sample
