#pragma once

#include "sample/prelude.h"

namespace sample {

/// The hero's carport in the car park, and the items of the cars that it can keep.
void AddGarage(Object& parent);

}  // namespace sample
