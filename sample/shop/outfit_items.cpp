/*
 * Registers the hero's wearable items and the power-up for the second body, and finds two of the
 * wearables again by id. Each wearable becomes a child of the registry with one item component,
 * whose common fields are filled in one place and whose slots, look and preview camera are set by
 * the caller. The lookups search below the items' root, so they succeed only once the items have
 * been added somewhere under it.
 */
#include "sample/shop/outfit_items.h"

#include "game/economy/power_ups/game_item_power_up.h"
#include "sample/arsenal/items.h"
#include "sample/hero/hero.h"
#include "sample/kit/models.h"
#include "sample/ui/icons.h"
#include "sample/ui/theme.h"

namespace sample {
namespace {

// Saves name items by id, so these never change.
constexpr int kTopHatId = 600;
constexpr int kBomberJacketId = 601;
constexpr int kHawaiianShirtId = 602;
constexpr int kJeansId = 603;
constexpr int kSecondHeroId = 610;

constexpr int kTopHatPrice = 800;
constexpr int kBomberJacketPrice = 1200;
constexpr int kSecondHeroPrice = 40;  ///< gems

/// A garment that swaps the mesh of one layer of clothing for its own cut, in its own colour.
struct Garment {
    int Id;
    const char* Name;
    SkinSlot Slot;
    Color Paint;
    int Price;
    PreviewCameraPositions Camera;
};

constexpr Garment kGarments[] = {
    {kHawaiianShirtId, "Hawaiian shirt", SkinSlot::Body_Hawai, palette::kRed, 900, PreviewCameraPositions::Wardrobe},
    {kJeansId, "Jeans", SkinSlot::Legs_Jean01, palette::kBlue, 700, PreviewCameraPositions::WardrobeLegs},
};

// The origin is the underside of the brim. The red band's radius is 3 mm larger than the crown's
// (0.113 against 0.11), which keeps its surface in front of the black one instead of inside it.
Object& TopHatModel() {
    return SharedTemplate("Shop/TopHat", [](Object& root) {
        AddModel(root, SharedMesh("Shop/TopHat", [](MeshBuilder& mesh) {
                     mesh.Paint(palette::kBlack)
                         .Cylinder({0, 0, 0}, {0, 0.012f, 0}, 0.17f, 14)
                         .Cylinder({0, 0.012f, 0}, {0, 0.2f, 0}, 0.11f, 14);
                     mesh.Paint(palette::kRed).Cylinder({0, 0.015f, 0}, {0, 0.045f, 0}, 0.113f, 14);
                 }));
    });
}

// The name is the key of the shared material, so two garments with one name would ask for the same
// asset whatever their colours.
Material& ClothMaterial(const std::string& name, Color color) {
    return SharedAsset<Material>("Materials/Cloth/" + name, [&](Material& material) {
        material.Lit = true;
        material.SetMainColor(color);
    });
}

// Fills what all wearables have in common; slots, look, camera and animation are left to the
// caller. The component class T and the type value are passed separately, so the caller has to
// keep them in step.
template <class T>
T& AddOutfit(Object& registry, int id, ItemsTypes type, const std::string& name, int price) {
    T& item = registry.CreateChild(name).Add<T>();
    item.ID = id;
    item.Type = type;
    item.ShopVariables.Name = name;
    item.ShopVariables.price = price;
    item.ShopVariables.ItemIcon = ui::SpriteOf(Icon::Star);
    // Jeans use this spot too: just the camera moves down to the legs, while the dummy stays where
    // it is.
    item.PreviewVariables.DummyPosition = PreviewDummyPositions::Body;
    return item;
}

// Compares ids among components of class T only, and the first match wins. Asking for the top
// hat's 600 as clothes would therefore throw, although an item with that id exists.
template <class T>
T& OutfitWithId(int id) {
    for (const Ref<T>& item : ItemsRoot().FindAllInChildren<T>()) {
        if (item->ID == id) return *item;
    }
    throw Error("the sample has no outfit item {}", id);
}

}  // namespace

void AddOutfitItems(Object& registry) {
    auto& hat = AddOutfit<GameItemAccessory>(registry, kTopHatId, ItemsTypes::Accessory, "Top hat", kTopHatPrice);
    hat.OccupiedSlots = {SkinSlot::Hat};
    // The hat brings a model of its own, whereas the clothes below name a slot and a material for
    // it.
    hat.ModelPrefab = TopHatModel();
    hat.HideInVehicles = true;
    hat.PreviewVariables.CameraPosition = PreviewCameraPositions::WardrobeHead;
    hat.PreviewVariables.PreviewAnimation = PreviewAnimType::Body;

    auto& jacket =
        AddOutfit<GameItemClothes>(registry, kBomberJacketId, ItemsTypes::Clothes, "Bomber jacket", kBomberJacketPrice);
    jacket.OccupiedSlots = {SkinSlot::Body_bomber};
    jacket.SkinMaterials = {ClothMaterial("Bomber", palette::kGreen)};
    jacket.PreviewVariables.CameraPosition = PreviewCameraPositions::Wardrobe;
    jacket.PreviewVariables.PreviewAnimation = PreviewAnimType::Body;

    // The names bind to Garment's fields by position. Id and Price are both int, so swapping those
    // two in the struct would still compile and exchange ids with prices.
    for (const auto& [id, name, slot, paint, price, camera] : kGarments) {
        auto& garment = AddOutfit<GameItemClothes>(registry, id, ItemsTypes::Clothes, name, price);
        garment.OccupiedSlots = {slot};
        garment.SkinMaterials = {ClothMaterial(name, paint)};
        garment.PreviewVariables.CameraPosition = camera;
        garment.PreviewVariables.PreviewAnimation = PreviewAnimType::Body;
    }
}

void AddBodyChangers(Object& division) {
    auto& changer = division.CreateChild("Second hero").Add<GameItemPlayerChanger>();
    changer.ID = kSecondHeroId;
    changer.Type = ItemsTypes::PowerUp;
    changer.NewPlayerPrefab = SecondHeroTemplate();
    changer.ShopVariables.Name = "Second hero";
    changer.ShopVariables.Description = "Play a minute as someone else.";
    changer.ShopVariables.price = kSecondHeroPrice;
    // The price field is the same for both currencies; this flag makes the 40 count as gems.
    changer.ShopVariables.gemPrice = true;
    changer.ShopVariables.ItemIcon = ui::SpriteOf(Icon::Reload);
}

GameItemAccessory& TopHatItem() {
    return OutfitWithId<GameItemAccessory>(kTopHatId);
}

GameItemClothes& BomberJacketItem() {
    return OutfitWithId<GameItemClothes>(kBomberJacketId);
}

}  // namespace sample
