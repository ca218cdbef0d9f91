// The on-screen controls of the vehicles that are not cars.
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

}  // namespace sample
