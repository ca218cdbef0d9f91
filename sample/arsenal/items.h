#pragma once

#include "game/economy/items/game_item.h"
#include "sample/prelude.h"

namespace sample {

/// The Game scene's object that holds the registry with every item below it. The first call makes it.
Object& ItemsRoot();
/// The header of the shop's category of that kind of item; the category's items are its children.
Object& ShopDivision(ItemsTypes kind);
/// The item that unlocks one of the hero's weapon slots, for gems or for a video.
GameItem& SlotUnlockItem(bool byVideo);

}  // namespace sample
