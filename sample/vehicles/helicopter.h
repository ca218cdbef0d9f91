// The helicopter: its template and its place on the helipad.
#pragma once

#include "sample/prelude.h"

namespace sample {

/// Seconds before the way out is offered, and from it to standing.
inline constexpr float kCopterGetOutSeconds = 3.2f;

Object& HelicopterTemplate();
void ParkHelicopter(Object& group);

}  // namespace sample
