#pragma once

#include "sample/vehicles/car_designs.h"

namespace game {
class DrivableCar;
}

namespace sample {

/// The plain car of that model, for the pool.
Object& CarTemplate(CarModel model);
/// The models that ordinary people drive, the taxi included.
std::vector<CarModel> CivilianCars();

/// Makes an object into a car, for a template that adds parts of its own. A police car has its siren.
DrivableCar& BuildCar(Object& root, CarModel model);

}  // namespace sample
