#pragma once

#include <vector>

#include "game/actors/body/skin_slot.h"
#include "game/core/globals/vehicle_type.h"
#include "game/economy/items/game_item.h"
#include "game/player/upgrades/stat_lists.h"

namespace engine {
class Material;
}

namespace game {

class GameItemAbility;

/// Something worn, which may raise stats.
class GameItemSkin : public GameItem {
public:
    std::vector<SkinSlot> OccupiedSlots;
    std::vector<Ref<GameItemAbility>> RelatedAbilitys;  ///< they go when it is taken off
    std::vector<StatAttribute> StatAttributes;

    /// Where one that occupies several slots is shown.
    SkinSlot MainSlot() const { return engine::At(OccupiedSlots, 0); }
    bool IsOfKind(ItemsTypes kind) const override {
        return kind == ItemsTypes::Clothes || kind == ItemsTypes::Accessory;
    }
    /// One that is worn is taken off, with the abilities that go with it; another is put on.
    void Proceed(StuffManager& stuff, bool equipOnly) override;

    static void Describe(Description<GameItemSkin>& type);
};

/// Clothes: a material for each of the meshes of its slots.
class GameItemClothes : public GameItemSkin {
public:
    std::vector<Ref<engine::Material>> SkinMaterials;
    bool HideByDefault = false;  ///< as a default garment it shows nothing

    static void Describe(Description<GameItemClothes>& type);
};

/// A model that hangs on a mount of the body.
class GameItemAccessory : public GameItemSkin {
public:
    Ref<Object> ModelPrefab;
    bool HideInVehicles = false;
    std::vector<VehicleList> ExceptVehicles;

    bool SameParametrWithOther(Parameters parametrs) const override { return StartsWith(parametrs, ModelPrefab); }

    static void Describe(Description<GameItemAccessory>& type);
};

}  // namespace game
