/*
 * Gives worn items their equip behaviour and describes the fields of clothes and accessories. The
 * base class chooses between putting on and taking off, and leaves the slots, the abilities and
 * the redraw to StuffManager; the two derived classes add data and inherit that choice.
 */
#include "game/economy/outfit/skin_items.h"

#include "engine/reflect/description.h"
#include "engine/render/material.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/loadout/stuff_manager.h"

namespace game {

ENGINE_TYPE(GameItemSkin);
ENGINE_TYPE(GameItemClothes);
ENGINE_TYPE(GameItemAccessory);

void GameItemSkin::Describe(Description<GameItemSkin>& type) {
    type.Extends<GameItem>()
        .Field("OccupiedSlots", &GameItemSkin::OccupiedSlots)
        .Field("RelatedAbilitys", &GameItemSkin::RelatedAbilitys)
        .Field("StatAttributes", &GameItemSkin::StatAttributes);
}

void GameItemSkin::Proceed(StuffManager& stuff, bool equipOnly) {
    // With equipOnly a worn item goes through EquipSkin again, which keeps its abilities and
    // rewrites the same ids.
    if (StuffManager::AlredyEquiped(*this) && !equipOnly) {
        stuff.UnequipSkin(*this, true, false);
    } else {
        stuff.EquipSkin(*this, false);
    }
}

void GameItemClothes::Describe(Description<GameItemClothes>& type) {
    type.Extends<GameItemSkin>()
        .Field("SkinMaterials", &GameItemClothes::SkinMaterials)
        .Field("HideByDefault", &GameItemClothes::HideByDefault);
}

void GameItemAccessory::Describe(Description<GameItemAccessory>& type) {
    type.Extends<GameItemSkin>()
        .Field("ModelPrefab", &GameItemAccessory::ModelPrefab)
        .Field("HideInVehicles", &GameItemAccessory::HideInVehicles)
        .Field("ExceptVehicles", &GameItemAccessory::ExceptVehicles);
}

}  // namespace game
