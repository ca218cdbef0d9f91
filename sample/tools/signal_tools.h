// Markers at the city's signals, for the traffic lights generator to place its lights on.
#pragma once

#include "sample/prelude.h"

namespace sample {

/// Call it after the traffic lights are placed; the markers take their poses.
void AddSignalToolFixtures(Object& trafficManager);

}  // namespace sample
