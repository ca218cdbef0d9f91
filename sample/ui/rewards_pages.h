#pragma once

#include "sample/prelude.h"

namespace game {
class MenuPanelManager;
}

namespace sample::ui {

/// The game's rewards: the achievements and their pop-up, the pages of achievements, levels, VIP, the exchange, the
/// social links and help, opened from the pause page, and the properties on the map.
void AddRewards();
/// The menu's copies of the achievements, and their list, opened from the title page.
void AddMenuAchievements(Object& canvas, MenuPanelManager& panels);

}  // namespace sample::ui
