#pragma once

#include "sample/prelude.h"

namespace sample {

/// Adds the GPS, whose two routes are ribbons that only the map's camera sees.
void AddGPS(Object& parent);

}  // namespace sample
