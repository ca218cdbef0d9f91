// The things of the city that keep moving by themselves, and the turning sky.
#pragma once

#include "game/world/movers/transform_mover.h"
#include "sample/prelude.h"

namespace sample {

/// A turning searchlight on the club, the radar on the airfield's tower, and the sky.
void AddWorldMovers(Object& world);

/// Turns `object` by that many degrees a second about its own up axis.
TransformMover& Spin(Object& object, float degreesPerSecond);

}  // namespace sample
