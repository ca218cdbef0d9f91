#pragma once

#include "game/player/aiming/target_manager.h"
#include "game/player/death/player_die_manager.h"
#include "sample/prelude.h"

namespace sample {

void AddCrosshair(TargetManager& aiming);

/// The black page of the death sequence, and the switch between it and the HUD, which goes on `host`.
PlayerDieManager::UILinks AddDeathScreen(Object& host);

}  // namespace sample
