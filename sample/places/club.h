// The club by the airfield: its door in the city, and its inside, which is a scene of its own.
#pragma once

#include "sample/city/places.h"
#include "sample/prelude.h"

namespace sample {

namespace places {

/// In front of the club's door, facing it from 8 m; walking ahead takes the hero in.
inline constexpr Spot kClubApproach{{342, kPavement, 100}, 90};
/// Where the hero comes out, facing away from the door.
inline constexpr Spot kClubExit{{345, kPavement, 100}, 270};
/// Deep under the south-western sea, so that nothing of the city reaches it.
inline constexpr engine::Vec3 kClubRoom{-420, -40, -420};

}  // namespace places

/// The door, the manager of places, and the black screen that hides each passage.
void AddClubDoor(Object& world);

/// Fills the scene of the club's inside.
void BuildClubScene();

}  // namespace sample
