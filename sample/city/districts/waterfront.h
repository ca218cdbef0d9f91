#pragma once

#include "sample/prelude.h"

namespace sample {

/// The promenade and its quay, the slipway, piers and boats, and the sea.
void BuildWaterfront(Object& city);

}  // namespace sample
