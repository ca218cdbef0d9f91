// The two planes, one for each way of flying, and their place at the end of the runway.
#pragma once

#include "sample/prelude.h"

namespace sample {

enum class Plane { Throttled, Simple };

Object& AircraftTemplate(Plane plane);
void ParkAircraft(Object& group);

}  // namespace sample
