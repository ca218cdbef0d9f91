// Where the first game takes place: a deck high on legs out in the bay, which nothing joins to the city, so that no one
// comes back to it once the tutorial has handed over to the streets.
#pragma once

#include "sample/city/places.h"
#include "sample/city/street_plan.h"

namespace sample::tutorial {

/// The middle of the deck's top. Its south end, where the gangster and the car wait, lies in a sector that comes
/// alive only for someone on the deck or out over the bay, so nothing stands there for play in the streets.
inline constexpr engine::Vec3 kDeckCentre{17, 30, street_plan::kQuayZ - 140};
inline constexpr engine::Vec2 kDeckSize{40, 90};  ///< across and along, north to south

/// Where the tutorial starts, at the south end, facing north along the deck.
inline constexpr Spot kTutorialPoint{kDeckCentre + engine::Vec3{0, 0, -36}, 0};
/// Where the gangster stands, ahead of the player.
inline constexpr engine::Vec3 kGangster = kDeckCentre + engine::Vec3{0, 0, -24};
/// Where the car waits, beside the way ahead and facing along the deck.
inline constexpr Spot kCar{kDeckCentre + engine::Vec3{7, 0, -30}, 0};
/// The end of the drive, straight ahead of the car near the north end.
inline constexpr engine::Vec3 kFinish = kDeckCentre + engine::Vec3{7, 0, 26};
inline constexpr float kFinishRadius = 5;

}  // namespace sample::tutorial
