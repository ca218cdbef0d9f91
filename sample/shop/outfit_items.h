// The clothes and hats that the hero can wear, and the second body that the hero can take on.
#pragma once

#include "game/economy/outfit/skin_items.h"
#include "sample/prelude.h"

namespace sample {

/// Adds them below the item registry.
void AddOutfitItems(Object& registry);
/// A power-up that turns the hero into the second hero while it lasts.
void AddBodyChangers(Object& division);

GameItemAccessory& TopHatItem();
GameItemClothes& BomberJacketItem();

}  // namespace sample
