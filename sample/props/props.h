#pragma once

#include "sample/prelude.h"

namespace sample {

/// Lamp posts, hydrants and bins along the kerbs, and cones on the runway: all there to be knocked over.
void AddStreetProps(Object& city, Object& managers);

}  // namespace sample
