// The templates that a car takes from the pool as it is driven, damaged and destroyed.
#pragma once

#include <span>
#include <vector>

#include "game/vehicles/vehicle_status.h"
#include "sample/vehicles/car_designs.h"

namespace engine {
class Collider;
class PhysicsSurface;
}  // namespace engine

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

/// Where on a vehicle, from its origin, its weight centres and its riders sit and step up to it.
struct RiderPlaces {
    Vec3 CenterOfMass;
    Vec3 Driver;
    Vec3 TrafficDriver;
    std::span<const Vec3> Entries;  ///< the first is also where a rider jumps out
    Quat EntryFacing;
    float ExitDistance = 0;  ///< metres that must be clear to either side for the driver to leave
};
/// The vehicle's points, each under a "Points" child but for the centre of mass.
void AddPoints(DrivableVehicle& vehicle, const RiderPlaces& places);

/// How a vehicle's hull takes damage and what is left of it.
struct HullDamage {
    float Health = 0;
    float Experience = 0;  ///< for whoever destroys it
    Vec3 SmokePoint;       ///< where it smokes from when hurt, from the vehicle's origin
    Object* Wreck = nullptr;
    float WreckSeconds = 10;  ///< until the wreck goes
    Object* Explosion = nullptr;
};
/// The status of the hull whose colliders `hull` already holds, `main` the one that bullets hit; the smoke point is
/// placed beside the hull.
VehicleStatus& AddHullStatus(Object& hull, engine::Collider& main, const HullDamage& damage);

/// Seconds until a vehicle taken from its parking place, or destroyed, stands there again.
inline constexpr float kStreetRespawnSeconds = 20;  ///< cars and two-wheelers
inline constexpr float kAirfieldRespawnSeconds = 30;
/// A point under `group`, named "Parked" and the vehicle's name, where that vehicle stands again after it is gone.
void ParkAt(Object& group, Object& vehicle, Vec3 position, Quat rotation, float respawnSeconds);

/// Slippery, so that a car scrapes along a wall and does not stick to it.
PhysicsSurface& CarBodywork();
void AddGlass(Object& parent, const CarDesign& design);
/// The colliders, the one round the lower body first. The front windows stay open to bullets.
void AddHull(Object& object, const CarShape& shape);

}  // namespace sample
