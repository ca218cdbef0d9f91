/*
 * Checks the editor tool that walks folders of shop items, fills one set of lists per folder and
 * sets up the items and their shop entries. The fixture restarts the engine in edit mode and
 * builds small catalogues whose folder names match the item kinds. Loading has to come before
 * processing, because processing works on the lists that loading fills.
 */
#include "engine/base/error.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_item.h"
#include "game/tools/items/tool_update.h"
#include "tests/support/engine_test.h"

namespace {

using namespace game;
using testing::ElementsAre;

class ItemTools : public test::EngineTest {
protected:
    ItemTools() { Restart(/*editMode=*/true); }

    /// A container with a folder for each of these kinds, and the items in them.
    Tool_Update& Catalogue(const std::vector<std::pair<GameItemTypes, std::vector<std::string>>>& folders) {
        // The tool's own object serves as the item container, so the folders are its children. The
        // kinds are listed in the same order as the folders, which ties position 0 in one to
        // position 0 in the other.
        auto& tool = Make<Tool_Update>("Items");
        tool.Gameobject_ItemManager = tool.Host();
        for (const auto& [kind, items] : folders) {
            tool.listGameItemTypes.push_back(kind);
            Object& folder = tool.Host().CreateChild(std::string(engine::EnumName(kind)));
            for (const std::string& item : items) folder.CreateChild(item).Add<GameItem>();
        }
        return tool;
    }

    // Keeps the list order, so the tests check positions as well as contents.
    static std::vector<std::string> Names(const FolderObject& entry) {
        std::vector<std::string> names;
        for (const Ref<GameItem>& item : entry.ListGameItem) names.push_back(item->Host().Name());
        return names;
    }
};

TEST_F(ItemTools, TheVariablesTableAndTheItemNames) {
    for (const auto& [type, variables] : {std::pair{0, 0}, std::pair{5, 1}, std::pair{8, 3}, std::pair{14, 7}}) {
        EXPECT_EQ(Tool_Update::GetVariables(type), variables) << type;
    }
    // 15 and -1 lie just past each end of the table, which runs from 0 to 14. Both return 999 and
    // log a message.
    for (const int outside : {15, -1}) EXPECT_EQ(Tool_Update::GetVariables(outside), 999);
    EXPECT_TRUE(log_.Contains(" CHANGE YOUR TYPE !!!"));
    // The item name is the part before the first space, or the whole name if there is none.
    EXPECT_EQ(Tool_Update::ItemName("Knife Blue"), "Knife");
    EXPECT_EQ(Tool_Update::ItemName("Knife"), "Knife");
}

TEST_F(ItemTools, EachFolderFillsTheSetAtItsOwnPositionAndMakesOnlyTheMissingItems) {
    Tool_Update& tool = Catalogue({{GameItemTypes::Pistols, {"Colt"}}, {GameItemTypes::Rifles, {"Ak", "M4"}}});
    // One set for two folders: loading has to grow the list to 2 without losing the match by
    // position.
    tool.folderObjects.resize(1);
    tool.LoadData_GameItem();
    ASSERT_EQ(tool.folderObjects.size(), 2u);
    EXPECT_THAT(Names(tool.folderObjects[0]), ElementsAre("Colt"));
    EXPECT_THAT(Names(tool.folderObjects[1]), ElementsAre("Ak", "M4"));

    Object& model = Object::Create("M4 Desert");
    Object& another = Object::Create("Scar Black");
    // "M4 Desert" belongs to the existing M4, while "Scar Black" has no item yet, so only Scar is
    // to be made.
    tool.folderObjects[1].listPreviewModelResources = {model, another};
    tool.gameItemToSpawn = Make<GameItemWeapon>("Blank");
    tool.createNewObject = true;
    tool.Process_GameItem();
    // The second run finds Scar already there and must not add another.
    tool.Process_GameItem();
    EXPECT_THAT(Names(tool.folderObjects[1]), ElementsAre("Ak", "M4", "Scar"));

    // With creation off, the same call fills in the existing items instead: M4 at index 1 gets its
    // preview model and Ak its shop name.
    tool.createNewObject = false;
    tool.Process_GameItem();
    EXPECT_EQ(tool.folderObjects[1].ListGameItem[1]->PreviewVariables.PreviewModel, &model);
    EXPECT_EQ(tool.folderObjects[1].ListGameItem[0]->ShopVariables.Name, "Ak");

    // The kinds are still listed but their sets are gone, so processing must refuse rather than
    // index an empty list.
    tool.folderObjects.clear();
    EXPECT_THROW(tool.Process_GameItem(), engine::Error);
}

TEST_F(ItemTools, AShopFolderWithoutAListOrAnEntryWithoutItsBadgeIsRefused) {
    Tool_Update& tool = Catalogue({{GameItemTypes::Pistols, {"Colt"}}});
    Object& shop = tool.Host().CreateChild("Shop");
    tool.UI_ItemManager = shop;
    Object& folder = shop.CreateChild("Pistols");
    // The folder has no Viewport and Content children yet, so there is no list to read entries
    // from.
    EXPECT_THROW(tool.LoadDataShopItem(), engine::Error);

    // An entry with its back and icon, and no sale badge.
    Object& entry = folder.CreateChild("Viewport").CreateChild("Content").CreateChild("Colt");
    entry.Add<ShopItem>();
    entry.CreateChild("Back");
    entry.CreateChild("Icon");
    // Loading needs only the path and the entry, so it succeeds. The absent badge matters first in
    // SetIconSale.
    tool.LoadDataShopItem();
    ASSERT_EQ(tool.folderObjects.size(), 1u);
    ASSERT_EQ(tool.folderObjects[0].shopItems.size(), 1u);
    EXPECT_THROW(tool.SetIconSale(), engine::Error);

    tool.createUIObject = true;
    EXPECT_THROW(tool.ProcessShopItem(), engine::Error);
}

TEST_F(ItemTools, ARecordConfiguresAnItem) {
    auto& item = Make<GameItem>();
    // The record holds plain integers. Types 8, 3 and 2 select Vehicle, Garage and Pistol. For the
    // flags 1 means true, while 2 comes out false, so a flag is not simply tested for being
    // nonzero.
    Tool_Update::ConfigData(item, {.type_ItemsTypes = 8,
                                   .hideInShop_Bool = 1,
                                   .price = 90,
                                   .gemPrice_Bool = 2,
                                   .Name = "Taxi",
                                   .type_PreviewCameraPositions = 3,
                                   .type_PreviewAnimType = 2});
    EXPECT_EQ(item.Type, ItemsTypes::Vehicle);
    EXPECT_TRUE(item.ShopVariables.HideInShop);
    EXPECT_FALSE(item.ShopVariables.gemPrice);
    EXPECT_EQ(item.ShopVariables.price, 90);
    EXPECT_EQ(item.ShopVariables.Name, "Taxi");
    EXPECT_EQ(item.PreviewVariables.CameraPosition, PreviewCameraPositions::Garage);
    EXPECT_EQ(item.PreviewVariables.PreviewAnimation, PreviewAnimType::Pistol);
}

}  // namespace
