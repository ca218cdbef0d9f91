#pragma once

#include "sample/prelude.h"

namespace sample {

/// Adds the traffic manager, with its road maps, cars, police and pedestrians. The quality settings say how many.
void AddTraffic(Object& parent);

}  // namespace sample
