#pragma once

#include "game/player/stats/upgrade_list.h"

namespace sample {

/// The value of every stat for 0 to 5 points spent on it.
game::UpgradeList& UpgradeTable();

}  // namespace sample
