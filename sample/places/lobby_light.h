// The lamp over the tower's lobby door, which lights up when somebody walks up to it.
#pragma once

#include "sample/city/places.h"
#include "sample/prelude.h"

namespace sample {

namespace places {

/// On the pavement under the lobby lamp, facing the door.
inline constexpr Spot kLobbyDoor{kTowerCentre - engine::Vec3{0, 0, kTowerWidth / 2 + 1.5f}, 0};

}  // namespace places

void AddLobbyLight(Object& world);

}  // namespace sample
