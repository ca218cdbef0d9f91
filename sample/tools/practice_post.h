// A post on the square that developers shoot at to measure a weapon's damage per second.
#pragma once

#include "sample/city/places.h"
#include "sample/prelude.h"

namespace sample {

namespace places {

/// Beside the rows of pick-ups, facing the start.
inline constexpr Spot kPracticePost{{36, kPavement, -205}, 180};

}  // namespace places

/// Its readings go to the log.
void AddPracticePost();

}  // namespace sample
