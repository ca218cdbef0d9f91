#pragma once

#include "sample/prelude.h"

namespace sample {

/// Lamp posts, hydrants and bins along the kerbs, and cones by the start: all there to be knocked over.
void AddStreetProps(Object& city, Object& managers);

}  // namespace sample
