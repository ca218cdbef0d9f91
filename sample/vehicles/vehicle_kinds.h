// The vehicles that are not cars: their on-screen controls and where a player finds them.
#pragma once

#include "sample/prelude.h"

namespace game {
class PlayerInteractionsManager;
}

namespace sample {

/// Each vehicle kind's panel on the controls sheet, before the sheet's panel manager collects them.
void AddRidingPanels(Object& sheet);
/// The way out on each of those panels.
void AddGetOutButtons(PlayerInteractionsManager& manager);
/// Their respawn points: the two-wheelers by the start, the rest on the airfield.
void ParkOtherVehicles(Object& group);

}  // namespace sample
