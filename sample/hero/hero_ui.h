#pragma once

#include "game/player/aiming/target_manager.h"
#include "game/player/death/player_die_manager.h"
#include "game/player/player.h"
#include "sample/prelude.h"

namespace sample {

void AddCrosshair(TargetManager& aiming);

/// An upright red gauge of the hero's health, drawn over the HUD, that falls as the hero is hurt.
void AddHealthGauge(Player& hero);

/// Hands the hero the controls that it hides while they cannot be used.
void LinkControls(Object& hero);

/// The buttons that use a health kit or a piece of body armour, each with its count.
void AddQuickUseButtons();

/// A button that changes to the second hero, and in its place one that changes back.
void AddHeroSwitch(Object& page);

/// The black page of the death sequence, and the switch between it and the HUD, which goes on `host`.
PlayerDieManager::UILinks AddDeathScreen(Object& host);

}  // namespace sample
