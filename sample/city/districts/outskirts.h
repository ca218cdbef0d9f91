#pragma once

#include "sample/prelude.h"

namespace sample {

/// The land round the streets: woods, the airfield, the hills beyond, and the walls that nobody sees.
void BuildOutskirts(Object& city);

}  // namespace sample
