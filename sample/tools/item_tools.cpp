/*
 * Prepares the content that Tool_Update works on. Preview models and avatars are registered under
 * paths made from the tool's own folder constants and the item's name, with the kind in between
 * for the models. A catalogue template then carries the tool itself, wired to a blank item, a shop
 * entry, folders for the kinds and an item list as JSON. The tables and the list are joined by
 * their names alone, so a renamed item has to change in each of them.
 */
#include "sample/tools/item_tools.h"

#include "engine/content/text_asset.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/json.h"
#include "engine/ui/sprite.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_item.h"
#include "game/kit/activable_image.h"
#include "game/tools/items/tool_update.h"
#include "game/weapons/weapon.h"
#include "sample/arsenal/arsenal.h"
#include "sample/prelude.h"
#include "sample/ui/theme.h"
#include "sample/ui/widgets.h"

namespace sample {
namespace {

/// A preview model of each kind, named as the folders name them: the item's name, then how it looks.
struct PreviewModel {
    GameItemTypes Kind;
    const char* Name;
};

constexpr PreviewModel kPreviewModels[] = {
    {GameItemTypes::Pistols, "Pistol Black"},
    {GameItemTypes::Pistols, "Revolver"},
    {GameItemTypes::Rifles, "Rifle Long"},
    {GameItemTypes::VehiclesCar, "Taxi Yellow"},
};

// Keyed by the item's name without its look, so one avatar serves whatever looks the item has.
constexpr std::pair<const char*, Icon> kAvatars[] = {
    {"Pistol", Icon::Pistol},
    {"Rifle", Icon::Rifle},
    {"Taxi", Icon::Car},
};

// Fields left out keep their defaults, so the pistol sets no gem flag and no level. Pistol and
// Taxi are spelt as in the avatars, and they begin the names of their preview models.
GameItemList ItemList() {
    GameItemList list;
    list.gameItemList.push_back({.price = 500, .Name = "Pistol", .Description = "A sidearm."});
    list.gameItemList.push_back({.price = 40, .gemPrice_Bool = 1, .Name = "Taxi", .playerLvl = 3});
    return list;
}

/// A shop entry as the tool copies it: a back, the item's icon and the sale badge, in that order.
ShopItem& ShopEntryTemplate() {
    // Children stand in the order of their creation, so the order in which the three images are
    // added below is the order that the tool copies.
    Object& root = SharedTemplate("Tools/NewShopItem", [](Object& entry) {
        const auto addLook = [&](std::string name) -> ActivableImageComponent& {
            Image& image = ui::AddImage(entry, std::move(name), ui::Filling(), nullptr);
            auto& look = image.Host().Add<ActivableImageComponent>();
            look.activableImage.image = image;
            return look;
        };
        auto& shopItem = entry.Add<ShopItem>();
        shopItem.back = addLook("Back");
        shopItem.icon = addLook("Icon");
        // The badge is kept as a plain object, while the back and the icon are kept as looks that
        // point at their own image.
        shopItem.SaleImage = ui::AddImage(entry, "Sale", ui::Filling(), nullptr).Host();
    });
    return root.Get<ShopItem>();
}

/// The shop's folders, each a list whose content holds the entries.
Object& AddShopFolders(Object& catalogue, const std::vector<GameItemTypes>& kinds) {
    Object& shop = catalogue.CreateChild("Shop");
    for (const GameItemTypes kind : kinds) {
        Object& folder = shop.CreateChild(std::string(engine::EnumName(kind)));
        // The entries of a kind belong under a path such as Shop/Pistols/Viewport/Content, and the
        // names of the two inner levels are part of it.
        folder.CreateChild("Viewport").CreateChild("Content");
    }
    return shop;
}

}  // namespace

void AddItemToolFixtures() {
    for (const auto& [kind, name] : kPreviewModels) {
        // The models stay empty and are known by their path, which for the first row ends in
        // Pistols/Pistol Black.
        SharedTemplate(fmt::format("{}/{}/{}", Tool_Update::kPreviewModels, engine::EnumName(kind), name),
                       [](Object&) {});
    }
    for (const auto& [name, icon] : kAvatars) {
        SharedAsset<Sprite>(fmt::format("{}/{}", Tool_Update::kAvatars, name),
                            [icon](Sprite& sprite) { sprite.Texture = ui::SpriteOf(icon).Texture; });
    }

    Object& item = SharedTemplate("Tools/NewItem", [](Object&) {});
    // Made ahead of the catalogue, whose builder refers to it.
    auto& blank = item.Add<GameItemWeapon>();
    blank.Weapon = WeaponTemplate(Arm::Pistol);
    SharedTemplate("Tools/ItemCatalogue", [&](Object& catalogue) {
        catalogue.Add<ItemsManager>();
        auto& tool = catalogue.Add<Tool_Update>();
        catalogue.Add<TestItemSystem>();
        // The tool sits on the catalogue and also names it as the object that holds the items.
        tool.Gameobject_ItemManager = catalogue;
        tool.gameItemToSpawn = blank;
        tool.listGameItemTypes = {GameItemTypes::Pistols, GameItemTypes::Rifles, GameItemTypes::VehiclesCar};
        // The same list makes the folders here and those of the shop, so it has to be filled
        // before both, and a new kind gets its folder in each.
        for (const GameItemTypes kind : tool.listGameItemTypes)
            catalogue.CreateChild(std::string(engine::EnumName(kind)));
        tool.UI_ItemManager = AddShopFolders(catalogue, tool.listGameItemTypes);
        tool.shopItemToSpawn = ShopEntryTemplate();
        tool.iconSale = SharedAsset<Sprite>("Tools/SaleBadge",
                                            [](Sprite& sprite) { sprite.Texture = ui::SpriteOf(Icon::Coin).Texture; });
        // The item list becomes text when the asset is built, so a change to ItemList has to come
        // before that to be seen.
        tool.textJson = SharedAsset<TextAsset>("Tools/GameItemList",
                                               [](TextAsset& text) { text.Text = ToJson(ItemList(), JsonForm::Flat); });
    });
}

}  // namespace sample
