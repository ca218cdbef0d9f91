#pragma once

#include "sample/prelude.h"

namespace sample {

/// The shops' doors in the city: walking into one opens the shop on its own part. They show once the hero leaves
/// the start; the HUD's and the menu's buttons must be made before them.
void AddShopEntrances();

}  // namespace sample
