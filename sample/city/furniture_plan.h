// Where things stand along the kerbs. Every spot faces the street.
#pragma once

#include <vector>

#include "sample/city/places.h"

namespace sample::furniture_plan {

std::vector<Spot> Lamps();
std::vector<Spot> Hydrants();
std::vector<Spot> Bins();
/// Those round one block.
std::vector<Spot> Trees(int column, int row);

}  // namespace sample::furniture_plan
