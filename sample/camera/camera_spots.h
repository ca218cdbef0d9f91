// The places in the city that play with the camera.
#pragma once

#include "sample/city/places.h"
#include "sample/prelude.h"

namespace sample {

/// The square's map board, which fades when it stands between the camera and the player.
inline constexpr Spot kMapBoard{{26.5f, places::kPavement, -226}, 0};
/// How far the camera backs out to show the view from the tower's roof.
inline constexpr float kLookoutDistance = 8;

void AddCameraSpots();

}  // namespace sample
