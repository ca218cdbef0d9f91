#pragma once

#include "sample/prelude.h"

namespace sample {

/// The sun, the sky with its clouds, the ambient light and the haze.
void AddDaylight(Object& parent);

}  // namespace sample
