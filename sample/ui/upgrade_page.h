#pragma once

#include "sample/prelude.h"

namespace sample::ui {

/// The upgrade screen, for the stat table of the scene's player.
void AddUpgradeCard(Object& page);

}  // namespace sample::ui
