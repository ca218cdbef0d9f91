#pragma once

#include "sample/prelude.h"

namespace sample {

/// Gives the hero's action controller what it does with the worn accessories as the hero leaves a vehicle. The hero
/// must have its accessory points already.
void AddAccessoryActions(Object& hero);

}  // namespace sample
