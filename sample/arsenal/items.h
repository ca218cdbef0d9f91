#pragma once

#include "game/economy/items/game_item.h"
#include "sample/prelude.h"

namespace sample {

/// The powers that a hero starts without: the shop sells them, and a slot of the loadout switches each on.
inline constexpr int kFlightId = 330;
inline constexpr int kRopeId = 331;
inline constexpr int kWallClimbId = 334;

/// The Game scene's object that holds the registry with every item below it. The first call makes it.
Object& ItemsRoot();
/// The header of the shop's category of that kind of item; the category's items are its children.
Object& ShopDivision(ItemsTypes kind);
/// The item that unlocks one of the hero's weapon slots, for gems or for a video.
GameItem& SlotUnlockItem(bool byVideo);

}  // namespace sample
