#pragma once

#include "sample/prelude.h"

namespace sample {

/// Adds the GPS, whose two routes only the map's camera sees: the quest's as a ribbon, and the line to the player's
/// own mark.
void AddGPS(Object& parent);

}  // namespace sample
