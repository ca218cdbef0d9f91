#include "game/core/profile/base_profile.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/loadout/player_store_profile.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/outfit/skin_items.h"
#include "game/economy/outfit/stuff_helper.h"
#include "game/economy/power_ups/game_item_power_up.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/stats/player_info_manager.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/ammo/joint_ammo_container.h"
#include "game/weapons/holding/weapon_controller.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

/// Items in the running game, given by calls as rewards and pick-ups give them.
class Items : public test::Playthrough {
protected:
    Items() { Start(); }

    static ShopManager& Shop() { return *ShopManager::Instance(); }

    template <class T>
    static T& NewItem(int id, ItemsTypes type) {
        T& item = ItemsManager::Instance()->Host().CreateChild("Item").Add<T>();
        item.ID = id;
        item.Type = type;
        ItemsManager::Instance()->AddItem(item);
        return item;
    }
};

TEST_F(Items, WhatIsGivenSurvivesARestartAndGoesWithANewGame) {
    const auto ownsBat = [] { return !The<Player>().WeaponController()->WeaponSlotIsEmpty(1); };
    const auto shells = [] { return AmmoManager::Instance()->GetContainer(AmmoTypes::cal12)->AmmoCount(); };
    const int stack = shells();
    Shop().Give(The<GameItemWeapon>(), false);
    AmmoManager::Instance()->AddAmmo(AmmoTypes::cal12);
    Start();
    EXPECT_TRUE(ownsBat());
    EXPECT_EQ(shells(), 2 * stack);

    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    ShopManager::SetBIValue(999, 1, false);
    Start();
    EXPECT_FALSE(ownsBat());
    EXPECT_FALSE(ShopManager::BoughtAlredy(The<GameItemWeapon>()));
    EXPECT_EQ(shells(), stack);
}

TEST_F(Items, BuyingChargesAndStopsBelowTheStackLimit) {
    auto& kit = NewItem<GameItemHealth>(900, ItemsTypes::HealthKit);
    kit.ShopVariables.price = 15;
    kit.ShopVariables.MaxAmount = 3;
    PlayerInfoManager::SetMoney(40);
    Shop().Buy(kit, 10);
    EXPECT_EQ(PlayerInfoManager::Money(), 26);
    EXPECT_TRUE(ShopManager::ItemAvailableForBuy(kit));
    Shop().Buy(kit, 0);
    EXPECT_FALSE(ShopManager::ItemAvailableForBuy(kit));
    Shop().Buy(kit, 0);
    EXPECT_EQ(ShopManager::GetBIValue(900, false), 2);
    EXPECT_EQ(ShopManager::GetBIValue(900, true), 0);
}

TEST_F(Items, APowerUpRunsOutInStepsCoolsDownAndStandsWhileTheShopIsOpen) {
    auto& boost = NewItem<GameItemPowerUp>(900, ItemsTypes::PowerUp);
    boost.Duration = 5;
    boost.ShopVariables.MaxAmount = 0;
    Shop().Give(boost, true);
    Shop().Equip(boost, false);
    Shop().ShopOpeningEvent.Raise(false);
    Wait(1);
    Shop().ShopCloseningEvent.Raise();
    Wait(5.5f);
    EXPECT_EQ(BaseProfile::GetValue<int>("duration900"), 2);
    Wait(1);
    EXPECT_TRUE(StuffManager::ActivePowerUps().empty());
    EXPECT_FALSE(boost.CanBeEquiped());

    Shop().Give(boost, true);
    EXPECT_EQ(boost.RemainingDuration, 10);
}

TEST_F(Items, AnAccessoryTakesOffWhatSharesASlotWithItsBonusAndAbility) {
    Player& hero = The<Player>();
    Object& mount = hero.Host().CreateChild("HatMount");
    hero.Host().Get<StuffHelper>().Placeholders[SkinSlot::Hat] = mount;
    const float health = hero.Health.Max;

    auto& climb = NewItem<GameItemWallClimb>(900, ItemsTypes::Ability);
    auto& helmet = NewItem<GameItemAccessory>(901, ItemsTypes::Accessory);
    helmet.OccupiedSlots = {SkinSlot::Hat, SkinSlot::Mask};
    helmet.ModelPrefab = Object::Create("Helmet");
    helmet.StatAttributes = {{StatsList::Health, 25}};
    helmet.RelatedAbilitys = {climb};
    auto& mask = NewItem<GameItemAccessory>(902, ItemsTypes::Accessory);
    mask.OccupiedSlots = {SkinSlot::Mask};

    StuffManager::Instance()->EquipAbility(climb, 4);
    Shop().Give(helmet, false);
    EXPECT_EQ(mount.ChildCount(), 1);
    EXPECT_EQ(hero.Health.Max, health + 25);
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout().PasiveSuperpowers[4], 900);

    Shop().Give(mask, false);
    EXPECT_EQ(mount.ChildCount(), 0);
    EXPECT_EQ(hero.Health.Max, health);
    EXPECT_FALSE(hero.Host().Get<AnimationController>().EnableClimbWalls);
    EXPECT_THAT(BaseProfile::GetValue<Loadout>("Loadout").GetEquipedSkinIDs(), testing::ElementsAre(902));
}

}  // namespace
}  // namespace game
