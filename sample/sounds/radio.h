#pragma once

#include "sample/prelude.h"

namespace sample {

/// Adds the car radio: its stations, and its dial on the HUD.
void AddRadio(Object& parent);

}  // namespace sample
