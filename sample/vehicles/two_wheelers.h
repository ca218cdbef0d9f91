// The motorcycle and the bicycle: their templates, their panels and where they stand.
#pragma once

#include "sample/prelude.h"

namespace sample {

enum class TwoWheeler { Motorcycle, Bicycle };

/// Seconds from climbing on to riding away, and from the get-out button to standing.
inline constexpr float kTimeToSit = 0.8f;
inline constexpr float kGetOffSeconds = 1.2f;

/// Their bays in the car park by the start, facing its south side.
inline constexpr int kMotorcycleBay = 10;
inline constexpr int kBicycleBay = 12;

Object& TwoWheelerTemplate(TwoWheeler kind);

/// Respawn points in the car park by the start.
void ParkTwoWheelers(Object& group);

}  // namespace sample
