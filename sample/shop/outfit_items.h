// The clothes and hats that the hero can wear.
#pragma once

#include "game/economy/outfit/skin_items.h"
#include "sample/prelude.h"

namespace sample {

/// Adds them below the item registry.
void AddOutfitItems(Object& registry);

GameItemAccessory& TopHatItem();
GameItemClothes& BomberJacketItem();

}  // namespace sample
