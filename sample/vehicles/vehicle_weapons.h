// The guns that vehicles carry, with endless rounds.
#pragma once

#include "sample/prelude.h"

namespace sample {

/// A rapid gun of bullets.
Object& VehicleMinigunTemplate();
/// Rockets, one at a time, with a reload between.
Object& VehicleRocketsTemplate();
/// A beam of light that hits at once.
Object& VehicleLaserTemplate();

}  // namespace sample
