// The two planes, one for each way of flying, and their place at the end of the runway.
#pragma once

#include "sample/city/places.h"
#include "sample/prelude.h"

namespace sample {

enum class Plane { Throttled, Simple };

/// At the south end of the runway with all its length ahead, one to each side of the middle, which stays clear.
inline Spot PlaneSpot(Plane plane) {
    return {places::kRunway.Ahead(6) + engine::Vec3{plane == Plane::Throttled ? -10.0f : 10.0f, 0, 0},
            places::kRunway.Heading};
}

Object& AircraftTemplate(Plane plane);
void ParkAircraft(Object& group);

}  // namespace sample
