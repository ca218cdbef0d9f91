#pragma once

#include "sample/prelude.h"

namespace sample {

/// The quest manager's points, marks and HUD, and the quest list that the quest nodes below it make. It comes after
/// the HUD, the map, the pick-ups and the traffic.
void AddQuests(Object& world);

}  // namespace sample
