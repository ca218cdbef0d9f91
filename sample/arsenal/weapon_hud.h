#pragma once

#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/shot_effects/weapon_manager.h"
#include "sample/prelude.h"

namespace sample {

/// The HUD's picture of the weapon in hand with its rounds, and a page with a button for each slot.
void AddWeaponDisplay(WeaponController& weapons);
/// Has that picture open the page.
void WireWeaponPage(WeaponManager& manager);

}  // namespace sample
