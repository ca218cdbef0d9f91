// The meshes of cars. All are in the car's own space unless they say otherwise.
#pragma once

#include "sample/kit/models.h"
#include "sample/vehicles/car_designs.h"

namespace sample::car_meshes {

/// With its doors shut, and without glass or wheels.
Mesh& Whole(const CarDesign& design);
Mesh& WithoutDoors(const CarDesign& design);
/// The right door about its hinge; side -1 gives the left.
Mesh& Door(const CarDesign& design, float side);
Mesh& Glass(const CarDesign& design);
Mesh& BrakeLights(const CarDesign& design);
/// About its hub.
Mesh& Wheel();
/// One half of a police car's light bar, lit.
Mesh& Beacon(const CarDesign& design, float side);

}  // namespace sample::car_meshes
