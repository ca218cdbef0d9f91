// The kill combos: the meter on the HUD, and the effects that fists set off.
#pragma once

#include "sample/prelude.h"

namespace sample {

void AddCombos(Object& hero);

}  // namespace sample
