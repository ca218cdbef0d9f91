/*
 * Drives the shop's prices, its table of bought items and the daily sales through their static
 * calls, with the engine fixture supplying objects and a profile to store in. Prices are read
 * straight off an item. Bought counts go through the profile, so tests write the stored arrays
 * first and then load them. The sales test needs both sides: a registry of items and a bought item
 * that the draw has to pass over.
 */
#include "game/economy/shop/shop_manager.h"

#include "game/core/profile/base_profile.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/sales_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class ShopTables : public test::EngineTest {
protected:
    // Each item gets a child object of its own under the parent. The reference is returned so that
    // a test can set one more flag on the same line.
    static GameItem& NewItem(engine::Object& parent, int id, int price) {
        GameItem& item = parent.CreateChild("Item" + std::to_string(id)).Add<GameItem>();
        item.ID = id;
        item.ShopVariables.price = price;
        return item;
    }
};

TEST_F(ShopTables, TheShownPriceIsTruncatedAndTheChargeRoundedHalfToEven) {
    struct Case {
        int price;
        double percent;
        int shown, charged;
    };
    // 15 less 10% is 13.5: 13 is shown and 14 charged. 25 gives 22.5, where the even neighbour is
    // 22, so both agree; 35 gives 31.5, so 31 is shown and 32 charged. The row near the top of the
    // int range checks that the arithmetic does not overflow.
    const Case cases[] = {
        {15, 10, 13, 14},
        {25, 10, 22, 22},
        {35, 10, 31, 32},
        {100, 0, 100, 100},
        {99, 30, 69, 69},
        {0, 20, 0, 0},
        {2'147'000'000, 10, 1'932'300'000, 1'932'300'000},
    };
    GameItem& item = NewItem(engine::Object::Create("Items"), 1, 0);
    for (const auto& [price, percent, shown, charged] : cases) {
        item.ShopVariables.price = price;
        EXPECT_EQ(ShopManager::ShownPrice(item, percent), shown) << price << " at " << percent;
        EXPECT_EQ(ShopManager::ChargedPrice(item, percent), charged) << price << " at " << percent;
    }
}

TEST_F(ShopTables, ADamagedTableIsReadAsFarAsItIsWholeAndANewGameForgetsItInMemoryToo) {
    // Keys and values are paired by position. Key 7 stands at positions 0 and 2 with values 1 and
    // 3, and the first is kept. In the gems' arrays key 6 has no partner, so only 5 is read.
    BaseProfile::StoreArray(std::vector<int>{7, 8, 7, 9}, "BoughtItemsKeys");
    BaseProfile::StoreArray(std::vector<int>{1, 2, 3, 4}, "BoughtItemsValues");
    BaseProfile::StoreArray(std::vector<int>{5, 6}, "GemsBoughtItemsKeys");
    BaseProfile::StoreArray(std::vector<int>{10}, "GemsBoughtItemsValues");
    ShopManager::LoadBI();
    EXPECT_EQ(ShopManager::GetBIValue(7, false), 1) << "the first of a repeated key";
    EXPECT_EQ(ShopManager::GetBIValue(8, false), 2);
    EXPECT_EQ(ShopManager::GetBIValue(9, false), 4);
    EXPECT_EQ(ShopManager::GetBIValue(5, true), 10);
    EXPECT_FALSE(ShopManager::HasBIValue(6, true)) << "a key without a value";

    ShopManager::ClearBI(true);
    EXPECT_FALSE(ShopManager::HasBIValue(7, false));
    // Storing 11 and loading again shows that key 8 does not come back from the profile, while the
    // new key survives the reload.
    ShopManager::SetBIValue(11, 1, false);
    ShopManager::LoadBI();
    EXPECT_FALSE(ShopManager::HasBIValue(8, false));
    EXPECT_TRUE(ShopManager::HasBIValue(11, false));
    EXPECT_EQ(ShopManager::GetBIValue(5, true), 10) << "the gems' table stays";
}

TEST_F(ShopTables, ADaysDrawPutsOnlyUnownedPricedItemsOnSaleAndNeverTheFirst) {
    engine::Object& root = engine::Object::Create("Items");
    auto& registry = root.Add<ItemsManager>();
    // Items 1 to 5 each break one condition: the first place, a division, hidden in the shop, a
    // price of 0, and already bought.
    NewItem(root, 1, 100);  // the first, never drawn
    NewItem(root, 2, 100).ShopVariables.isDivision = true;
    NewItem(root, 3, 100).ShopVariables.HideInShop = true;
    NewItem(root, 4, 0);
    NewItem(root, 5, 100);
    ShopManager::SetBIValue(5, 1, false);
    for (const int id : {6, 7, 8}) NewItem(root, id, 100);
    registry.Init();

    BaseProfile::StoreValue(int64_t{1}, SalesManager::lastSalesUpdateKey);
    auto& sales = Make<SalesManager>("Sales");
    // Five sales are wanted and only 6, 7 and 8 qualify, so all three must be drawn whatever the
    // random order. That keeps the test independent of chance.
    sales.SalesCount = 5;
    sales.Init();
    for (const int id : {1, 2, 3, 4, 5}) EXPECT_EQ(SalesManager::GetSale(id), 0) << id;
    for (const int id : {6, 7, 8}) {
        std::string badge;
        const int percent = SalesManager::GetSale(id, badge);
        EXPECT_TRUE(percent == 10 || percent == 20 || percent == 30) << id;
        EXPECT_EQ(badge, fmt::format("-{}%", percent));
    }

    // The same day reads the draw back.
    const float first = SalesManager::GetSale(6);
    Make<SalesManager>("Again").Init();
    EXPECT_EQ(SalesManager::GetSale(6), first);
}

}  // namespace
}  // namespace game
