// The motorcycle and the bicycle: their templates, their panels and where they stand.
#pragma once

#include "sample/prelude.h"

namespace sample {

enum class TwoWheeler { Motorcycle, Bicycle };

/// Seconds from climbing on to riding away, and from the get-out button to standing.
inline constexpr float kTimeToSit = 0.8f;
inline constexpr float kGetOffSeconds = 1.2f;

Object& TwoWheelerTemplate(TwoWheeler kind);

/// Respawn points at the kerb by the start.
void ParkTwoWheelers(Object& group);

}  // namespace sample
