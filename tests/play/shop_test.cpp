/*
 * Drives the shop the way a player does, with taps on named buttons, and then asks the managers
 * behind it about money, gems, ownership and slots. A typical test starts the game, fills the
 * wallet, opens the shop and buys. Some call Start again after buying, so that what they find then
 * has to come from the saved profile; objects of the game are looked up anew after such a restart,
 * and plain numbers are carried across it. The last test kills a forked buyer at an arbitrary
 * moment and checks that the saved money and goods still agree.
 */
#include <csignal>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/camera/multi_camera.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/garage/garage_manager.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/loadout/player_ability_manager.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/outfit/skin_items.h"
#include "game/economy/outfit/stuff_helper.h"
#include "game/economy/power_ups/game_item_power_up.h"
#include "game/economy/preview/preview_manager.h"
#include "game/economy/shop/open_shop.h"
#include "game/economy/shop/sales_manager.h"
#include "game/economy/shop/shop_item.h"
#include "game/economy/shop/shop_manager.h"
#include "game/localization/localization_manager.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/skills/preview_skill.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/achievements/achievement.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/rewards/one_time_offer.h"
#include "game/ui/effects/rotate.h"
#include "game/ui/hud/power_up_time_status.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/ammo/joint_ammo_container.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/world/respawn/object_respawner.h"
#include "sample/city/places.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

using engine::FindObject;

/// The shop as a player meets it: opened from the menu or an entrance, browsed, and bought from.
class Shop : public test::Playthrough {
protected:
    // Reads the first label at or below the path. Both lookups are dereferenced unchecked, so the
    // path has to name an object that has a label.
    static const std::string& TextOf(std::string_view path) {
        return FindObject(path)->FindInChildren<engine::Label>()->Text;
    }

    void OpenFromMenu() {
        Tap("MenuButtons/Pause");
        Tap("PausePage/Shop");
        Wait(0.3f);
    }

    // Searches below the items manager and not in the shop's page, so it works with the shop
    // closed too. The reference belongs to the running game and has to be fetched again after a
    // restart.
    static GameItem& Item(std::string_view path) {
        return *ItemsManager::Instance()->Host().FindChild(path)->Find<GameItem>();
    }

    /// Back to the menu's main page, and on with play.
    void Close() {
        Tap("Back");
        Tap("PausePage/Resume");
    }

    /// Drags the camera round with the right button held, until it looks at the hero from the front.
    void LookAtTheHerosFront() {
        // The angle between the two forward directions on the ground: near 0 with the camera
        // behind the hero, 180 when it looks him straight in the face.
        const auto away = [] {
            return engine::Angle(The<CameraManager>().RigCamera->Host().Forward().Flat(),
                                 The<Player>().Host().Forward().Flat());
        };
        KeyDown(engine::Key::MouseRight);
        // Stops within 20 degrees of the full front view, or after 60 steps, about 3 seconds, so a
        // camera that doesn't turn can't hang the test.
        for (int step = 0; step < 60 && away() < 160; ++step) {
            MoveMouse({-30, 0});
            Wait(0.05f);
        }
        KeyUp(engine::Key::MouseRight);
        Wait(0.3f);
    }
};

TEST_F(Shop, AGunBoughtFromTheMenuCostsItsPriceGoesIntoTheChosenSlotAndStaysAfterARestart) {
    Start();
    PlayerInfoManager::SetMoney(5000);
    OpenFromMenu();
    ASSERT_TRUE(IsShown("ShopPage/Card/Categories/Weapons"));
    ShootInBothLanguages("shop-weapons");
    Tap("Weapons/Viewport/Content/Shotgun/Face");
    const int price = Item("Weapons/Shotgun").ShopVariables.price;
    // The instance is tested before its object, because the poll may run before the preview
    // manager exists.
    ASSERT_TRUE(
        WaitUntil([] { return PreviewManager::instance && PreviewManager::instance->CurrentPreviewObject(); }, 2))
        << "the gun shows in the preview room";
    EXPECT_TRUE(WaitUntil([] { return !PreviewManager::instance->IsMoving(); }, 5));
    ShootInBothLanguages("shop-shotgun");
    Tap("ShopPage/Card/Buy");
    EXPECT_EQ(PlayerInfoManager::Money(), 5000 - price);
    ASSERT_TRUE(IsShown("Dialogs/WeaponSlots"));
    ShootInBothLanguages("shop-slots");
    const WeaponSet& set = The<Player>().WeaponController()->WeaponSet;
    // Kept as a number, since the slot's index is still good after the restart, when the weapon
    // set above belongs to a game that is gone.
    const int slot = set.FirstSlotOfType(WeaponSlotTypes::Main);
    Tap(fmt::format("WeaponSlots/Slot{}", slot));
    EXPECT_FALSE(IsShown("Dialogs"));
    Close();

    Start();
    // A cast to a reference throws if the item is of another type, so a wrong catalogue entry
    // can't pass unnoticed.
    const auto& shotgun = dynamic_cast<const GameItemWeapon&>(Item("Weapons/Shotgun"));
    EXPECT_TRUE(ShopManager::BoughtAlredy(shotgun));
    EXPECT_EQ(The<Player>().WeaponController()->WeaponSet.WeaponInSlot(slot), shotgun.Weapon);
    // Loading the profile neither gives the money back nor charges a second time.
    EXPECT_EQ(PlayerInfoManager::Money(), 5000 - price);
}

TEST_F(Shop, ASkillIsShownOnTheDummyWithItsEffectsOverAndOver) {
    Start();
    OpenFromMenu();
    Tap("Categories/Skills/Face");
    Tap("Skills/Viewport/Content/KameJoko skill/Face");
    const PreviewSkill& preview = *PreviewSkill::Instance();
    // Each pass follows charge, beam and the beam's end. Waiting for the end keeps the second pass
    // from taking the tail of the first beam for a new one.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(WaitUntil([&] { return preview.chargeKameEffect->IsActive(); }, 3)) << "it charges, pass " << pass;
        ASSERT_TRUE(WaitUntil([&] { return preview.kamejoko->IsActive(); }, 3)) << "and lets the beam go";
        EXPECT_TRUE(preview.beamKameEnd->IsActive());
        EXPECT_FALSE(preview.chargeKameEffect->IsActive());
        if (pass == 0) ShootInBothLanguages("shop-skill-beam");
        ASSERT_TRUE(WaitUntil([&] { return !preview.kamejoko->IsActive(); }, 3)) << "which stops before the next";
    }

    Tap("Skills/Viewport/Content/Slam skill/Face");
    ASSERT_TRUE(WaitUntil([&] { return preview.slamSkillEffect->IsActive(); }, 3)) << "the fists hit the ground";
    Wait(0.2f);
    Screenshot("shop-skill-slam");
    EXPECT_TRUE(WaitUntil([&] { return !preview.slamSkillEffect->IsActive(); }, 2));
}

TEST_F(Shop, WithoutTheMoneyTheOfferOpensAndNothingChanges) {
    Start();
    // The balance has to stay below the rifle's price, or the purchase would go through instead of
    // opening the offer.
    PlayerInfoManager::SetMoney(100);
    OpenFromMenu();
    Tap("Weapons/Viewport/Content/Rifle/Face");
    Tap("ShopPage/Card/Buy");
    EXPECT_TRUE(IsShown("ShopPage/Card/BuyMoney"));
    ShootInBothLanguages("shop-no-money");
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
    EXPECT_FALSE(ShopManager::BoughtAlredy(Item("Weapons/Rifle")));
    Tap("BuyMoney/Box/Close");
    EXPECT_FALSE(IsShown("ShopPage/Card/BuyMoney"));
}

TEST_F(Shop, ALockedItemShowsItsLevelAFreeOneIsTakenOnSelectionAndGemsBuyAPower) {
    // Started without the powers, so that Flight is still for sale further down.
    Start({.Powers = false});
    PlayerInfoManager::SetGems(100);
    OpenFromMenu();
    Tap("Weapons/Viewport/Content/Minigun/Face");
    Wait(0.4f);
    EXPECT_FALSE(IsShown("ShopPage/Card/Buy"));
    EXPECT_EQ(TextOf("ShopPage/Card/Requirement"), "LVL - 5");
    ShootInBothLanguages("shop-locked");
    // The requirement is a button as well as a label: it leads to the offer to buy the level.
    Tap("ShopPage/Card/Requirement");
    EXPECT_TRUE(IsShown("ShopPage/Card/BuyLevel"));
    Tap("BuyLevel/Box/Close");

    // No tap on Buy follows: selecting a free item is enough to own it, and the slot dialog used
    // next opens from here.
    Tap("Weapons/Viewport/Content/Bat/Face");
    EXPECT_TRUE(ShopManager::BoughtAlredy(Item("Weapons/Bat")));
    // The universal slot is unlocked by a video.
    const int universal = The<Player>().WeaponController()->WeaponSet.FirstSlotOfType(WeaponSlotTypes::Universal);
    Tap(fmt::format("WeaponSlots/Slot{}", universal));
    // The slot counts as bought once the video is over, hence the long limit.
    EXPECT_TRUE(WaitUntil([] { return ShopManager::BoughtAlredy(Item("Bonuses/Universal slot")); }, 40));
    Tap("Dialogs/WeaponSlots/Close");

    const GameItem& flight = Item("Powers/Flight");
    Tap("Categories/Powers/Face");
    Tap("Powers/Viewport/Content/Flight/Face");
    Tap("ShopPage/Card/Buy");
    EXPECT_EQ(PlayerInfoManager::Gems(), 100 - flight.ShopVariables.price);
    // A power takes two steps: Buy makes it owned, and Equip opens the dialog that assigns it to a
    // slot. The shotgun's purchase, by contrast, leads straight to its slots.
    Tap("ShopPage/Card/Equip");
    ASSERT_TRUE(IsShown("Dialogs/PowerSlots"));
    ShootInBothLanguages("shop-power-slots");
    Tap("PowerSlots/Slot0");
    EXPECT_TRUE(StuffManager::AlredyEquiped(flight));
}

TEST_F(Shop, ANewHeroHasOnlyThePowersBoughtAndSlottedAndASlotKeepsWhatWentIntoItAfterARestart) {
    // Looks the hero's controller up on each call, so the same lambda can be used before and after
    // the restart.
    const auto powers = [] {
        const AnimationController& body = *PlayerManager::Instance()->AnimationController;
        return fmt::format("fly {} rope {} climb {}", body.UseSuperFly, body.useRope, body.EnableClimbWalls);
    };
    Start({.Powers = false});
    EXPECT_EQ(powers(), "fly false rope false climb false") << "nothing is bought yet";
    EXPECT_FALSE(dynamic_cast<const GameItemFly&>(Item("Powers/Flight")).FlyButton->IsActive());
    PlayerInfoManager::SetGems(100);
    OpenFromMenu();
    Tap("Categories/Powers/Face");
    // Both powers go into slot 0. Flight is bought and slotted first and rope then replaces it, so
    // flight ends up owned but inactive, which the expected text shows as "fly false rope true".
    for (const char* power : {"Flight", "Rope"}) {
        Tap(fmt::format("Powers/Viewport/Content/{}/Face", power));
        Tap("ShopPage/Card/Buy");
        Tap("ShopPage/Card/Equip");
        ASSERT_TRUE(IsShown("Dialogs/PowerSlots")) << power;
        // Comparing with a string view compares the characters; two plain pointers would be
        // compared by address.
        if (power == std::string_view("Rope")) ShootInBothLanguages("shop-power-slots-held");
        Tap("PowerSlots/Slot0");  // the rope takes the first active slot from flight
    }
    EXPECT_EQ(powers(), "fly false rope true climb false");
    Close();

    // Again without powers from the start, so the rope that is found can come only from the saved
    // slots.
    Start({.Powers = false});
    EXPECT_EQ(powers(), "fly false rope true climb false") << "after a restart, as the slots hold them";
    EXPECT_EQ(PlayerAbilityManager::ActiveAbilities()[0]->ID, Item("Powers/Rope").ID);
}

TEST_F(Shop, TheEmptyKitButtonOpensTheShopOnKitsAndABoughtKitHealsFully) {
    Start();
    PlayerInfoManager::SetMoney(1000);
    const GameItem& kit = Item("Health/Health kit");
    // With no kit owned, the button that heals further down opens the shop on kits instead.
    ShopManager::SetBIValue(kit.ID, 0, false);
    Tap("UseHealthKit");
    Wait(0.3f);
    ASSERT_TRUE(IsShown("ShopPage/Card/Elements/Health"));
    ShootInBothLanguages("shop-kits");
    Tap("ShopPage/Card/Buy");
    EXPECT_EQ(ShopManager::OwnedCount(kit), 1);
    Close();

    Player& hero = The<Player>();
    // Starting from a third shows that one kit fills the health right up to its maximum and
    // doesn't just add a part of it.
    hero.Health.Current = hero.Health.Max / 3;
    Tap("UseHealthKit");
    EXPECT_EQ(hero.Health.Current, hero.Health.Max);
    EXPECT_EQ(ShopManager::OwnedCount(kit), 0);
}

TEST_F(Shop, AmmunitionBoughtForAGunIsInItsStockAfterARestart) {
    Start();
    PlayerInfoManager::SetMoney(5000);
    // Fetches the container on each call, since the one from before the restart can't be used
    // after it.
    const auto shells = [] { return AmmoManager::Instance()->GetContainer(AmmoTypes::cal12)->AmmoCount(); };
    const int stock = shells();
    OpenFromMenu();
    Tap("Weapons/Viewport/Content/Shotgun/Face");
    Tap("ShopPage/Card/Buy");
    // Closes the dialog without choosing a slot: ammunition can be bought for a gun that is owned
    // but not carried.
    Tap("Dialogs/WeaponSlots/Close");
    // The first stack is the one that comes with the gun.
    Tap("ShopPage/Card/BuyAmmo");
    Tap("ShopPage/Card/BuyAmmo");
    const int bought = shells();
    // The size of a stack is left open here; the exact comparison is the one after the restart.
    EXPECT_GT(bought, stock);
    Start();
    EXPECT_EQ(shells(), bought);
}

TEST_F(Shop, TheNextDayPutsTheConfiguredNumberOfUnownedItemsOnSaleAtTheStatedPrices) {
    // An item is on sale when its percentage is above zero. The catalogue is read on each call, so
    // this works on both sides of the restart.
    const auto onSale = [] {
        std::vector<int> ids;
        for (const auto& [id, item] : ItemsManager::Instance()->Items) {
            if (SalesManager::GetSale(id) > 0) ids.push_back(id);
        }
        return ids;
    };
    Start();
    EXPECT_TRUE(onSale().empty());
    // The first start had no sales; starting again on a later date is what brings them.
    Start({.StartDate = engine::DateTime::From({2025, 6, 2, 12})});
    const std::vector<int> sales = onSale();
    ASSERT_EQ(std::ssize(sales), SalesManager::Instance()->SalesCount);
    for (const int id : sales) EXPECT_FALSE(ShopManager::BoughtAlredy(id));

    GameItem& item = *ItemsManager::Instance()->GetItem(sales.front());
    // Held as a double, so that dividing by 100 below keeps the fraction.
    const double percent = SalesManager::GetSale(item.ID);
    const bool gems = item.ShopVariables.gemPrice;
    // An item is priced in gems or in money, and just the matching balance is filled; the amount
    // spent is then read from the same one.
    gems ? PlayerInfoManager::SetGems(100000) : PlayerInfoManager::SetMoney(100000);
    ShopManager::Instance()->Buy(item, 0);
    const int spent = 100000 - (gems ? PlayerInfoManager::Gems() : PlayerInfoManager::Money());
    // In the default rounding mode nearbyint takes a half to the even neighbour, which lround
    // alone would not. A price of 30 at 25 percent off gives 22.5, which becomes 22 and not 23.
    EXPECT_EQ(spent, std::lround(std::nearbyint(item.ShopVariables.price * (1 - percent / 100))));
    OpenFromMenu();
    ShootInBothLanguages("shop-sales");
}

TEST_F(Shop, TheCarsSlideByOneAtATimeAndTheOneThatComesToRestInTheMiddleIsShown) {
    Start();
    OpenFromMenu();
    Tap("Categories/Vehicles/Face");
    const auto shown = [] { return ShopManager::Instance()->CurrentSelectedItem->Host().Name(); };
    // A car counts as centred when its middle lies less than 5 units from the row's middle,
    // measured across the screen only.
    const auto centred = [](std::string_view car) {
        return std::abs(CentreOf(fmt::format("Vehicles/Viewport/Content/{}", car)).x -
                        CentreOf("Vehicles/Viewport").x) < 5;
    };
    ASSERT_TRUE(WaitUntil([&] { return centred("Hatchback"); }, 1));

    // A short swipe to the left brings the next car to the middle.
    const engine::Vec2 from = CentreOf("Vehicles/Viewport/Content/Hatchback");
    // Press, drag and lift are set apart by short waits, so that frames run between them and the
    // row sees a movement instead of a single jump. The drag of 40 units is short, yet the row has
    // to come to rest on the next car.
    Touch(0, from);
    Wait(0.05f);
    Touch(0, from - engine::Vec2{40, 0});
    Wait(0.05f);
    Lift(0);
    EXPECT_TRUE(WaitUntil([&] { return centred("Sports"); }, 2));
    EXPECT_EQ(shown(), "Sports");
    ShootInBothLanguages("shop-car-row");

    // A tap on a car to the side slides it in, and shows it.
    Tap("Vehicles/Viewport/Content/Hatchback/Face");
    EXPECT_TRUE(WaitUntil([&] { return centred("Hatchback"); }, 2));
    EXPECT_EQ(shown(), "Hatchback");
}

TEST_F(Shop, TheCardShowsTheWalletAndTheVehiclesTabOpensOnTheCarThatItRestsOn) {
    Start();
    PlayerInfoManager::SetMoney(5000);
    PlayerInfoManager::SetGems(40);
    OpenFromMenu();
    EXPECT_EQ(TextOf("ShopPage/Card/Money/Amount"), "5000");
    EXPECT_EQ(TextOf("ShopPage/Card/Gems/Amount"), "40");
    Tap("Categories/Outfit/Face");
    Tap("Outfit/Viewport/Content/Cap/Face");
    Tap("ShopPage/Card/Buy");
    EXPECT_EQ(TextOf("ShopPage/Card/Money/Amount"), std::to_string(5000 - Item("Outfit/Cap").ShopVariables.price))
        << "the wallet follows each purchase";

    Tap("Categories/Vehicles/Face");
    // No car is tapped here: opening the tab has to select the car in the middle by itself.
    Wait(0.3f);
    EXPECT_EQ(ShopManager::Instance()->CurrentSelectedItem->Host().Name(), "Hatchback");
    // The card writes the name in capitals, while the object behind it is called "Hatchback".
    EXPECT_EQ(TextOf("ShopPage/Card/Info/Vehicle/ItemName"), "HATCHBACK") << "not the cap of the tab before";
    ShootInBothLanguages("shop-vehicles-wallet");
}

TEST_F(Shop, ABoughtCarWaitsInTheGarageAfterARestart) {
    Start();
    PlayerInfoManager::SetMoney(50000);
    OpenFromMenu();
    Tap("Categories/Vehicles/Face");
    Tap("Vehicles/Viewport/Content/Sports/Face");
    Tap("ShopPage/Card/Buy");
    ShootInBothLanguages("shop-car");
    // Compares the prefab that the garage is set to spawn with the one the item sells. Both are
    // looked up on each call, so the check holds after the restart as well.
    const auto waiting = [] {
        return GarageManager::Instance()->MainRespawner->ObjectPrefab ==
               dynamic_cast<const GameItemVehicle&>(Item("Vehicles/Sports")).VehiclePrefab;
    };
    Tap("ShopPage/Card/Equip");
    EXPECT_TRUE(waiting());
    Start();
    EXPECT_TRUE(waiting());

    // Seen from the road in front of the carport.
    const engine::Vec3 road = sample::places::kGarage.Ahead(9);
    The<Player>().Host().SetPose(road, engine::Quat::LookRotation(sample::places::kGarage.Position - road));
    // The car in the garage is an instance, so the pool is asked which prefab it was made from.
    // Until one has been spawned the reference is empty, and the first test keeps the poll going.
    const auto parked = [] {
        const Ref<Object> car = GarageManager::Instance()->MainRespawner->GetControlledObject();
        return car && PoolManager::Instance()->PrefabOf(car) ==
                          dynamic_cast<const GameItemVehicle&>(Item("Vehicles/Sports")).VehiclePrefab;
    };
    EXPECT_TRUE(WaitUntil(parked, 3));
    Wait(1);
    Screenshot("shop-car-garage");
}

TEST_F(Shop, EveryItemHasItsOwnNonZeroIdForSavesToNameItBy) {
    Start();
    std::set<int> ids;
    // Inactive items are included, because two items with the same id clash in a save whether or
    // not they are switched on.
    for (const Ref<GameItem>& item :
         ItemsManager::Instance()->Host().FindAllInChildren<GameItem>(engine::Search::IncludeInactive)) {
        EXPECT_NE(item->ID, 0) << item->Host().Path();
        // Inserting reports false for an id that is already in the set, which is how a repeat is
        // found.
        EXPECT_TRUE(ids.insert(item->ID).second) << item->Host().Path() << " repeats " << item->ID;
    }
}

TEST_F(Shop, AnEntranceShowsOnceTheHeroIsOutAndOpensItsOwnPartOfTheShop) {
    Start();
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(engine::FindInScenes<OpenShop>()); }, 1));
    const Vec3 door = FindObject("ShopEntrances/GunShop")->Position();
    const Object& sign = *FindObject("ShopEntrances/GunShop/Mark/Sign");
    // Returns the signed turn the short way round, so passing 360 does no harm: from 350 to 40 the
    // difference is -310, and the remainder makes it 50. A turn of more than 180 degrees would be
    // misread, so the waits have to stay short.
    const auto turn = [&](float seconds) {
        const float before = sign.Rotation().EulerAngles().y;
        Wait(seconds);
        return std::remainder(sign.Rotation().EulerAngles().y - before, 360.f);
    };
    // Out of the start's circle, beside the entrance, the sign on its post spins.
    The<Player>().Host().SetPose(door + Vec3::Right() * 4, {});
    ASSERT_TRUE(WaitUntil([&] { return sign.IsActive() && engine::Time::Scale() > 0; }, 2));
    // Half a second for 50 degrees means the sign turns at about 100 degrees a second.
    EXPECT_NEAR(turn(0.5f), 50, 5);
    // Placed behind the door in the default pose, so that holding W walks him forward into the
    // entrance.
    The<Player>().Host().SetPose(door + Vec3::Back() * 2.5f, {});
    KeyDown(engine::Key::W);
    // The result is kept and asserted after the key is released; a failed assertion leaves the
    // test at once and would leave W held down.
    const bool opened = WaitUntil([] { return IsShown("ShopPage"); }, 3);
    KeyUp(engine::Key::W);
    ASSERT_TRUE(opened);
    Wait(0.3f);
    EXPECT_EQ(turn(0.3f), 0) << "and rests while the shop's page holds the game";
    EXPECT_TRUE(IsShown("Categories/Weapons") && IsShown("Elements/Weapons"));
    EXPECT_FALSE(IsShown("Categories/Vehicles") || IsShown("Categories/Outfit"));
    ShootInBothLanguages("shop-entrance");
}

TEST_F(Shop, ABoughtCapIsWornAtOnceAndItsButtonTakesItOff) {
    Start();
    PlayerInfoManager::SetMoney(1000);
    OpenFromMenu();
    Tap("Categories/Outfit/Face");
    Tap("Outfit/Viewport/Content/Cap/Face");
    Tap("ShopPage/Card/Buy");
    const Object& mount = *The<Player>().Host().Get<StuffHelper>().Placeholders.at(SkinSlot::Hat);
    // The ragdoll has placeholders of its own, so a cap has to be put on and taken off in two
    // places.
    const Object& fallen = *PlayerManager::Instance()->DefaultRagdollStuffHelper->Placeholders.at(SkinSlot::Hat);
    EXPECT_EQ(mount.ChildCount(), 1);
    EXPECT_EQ(fallen.ChildCount(), 1) << "on the ragdoll too";
    EXPECT_EQ(TextOf("ShopPage/Card/Equip"), "UNEQUIP");
    ShootInBothLanguages("shop-cap");
    Tap("ShopPage/Card/Equip");
    // Lets some frames pass before counting, so that the removed caps are gone from their mounts.
    Wait(0.1f);
    EXPECT_EQ(mount.ChildCount(), 0);
    EXPECT_EQ(fallen.ChildCount(), 0);
    EXPECT_EQ(TextOf("ShopPage/Card/Equip"), "EQUIP");
}

TEST_F(Shop, BoughtSkinsAreWornAtOnceAndTheSecondHeroTakesOverOnceEquipped) {
    Start();
    PlayerInfoManager::SetMoney(5000);
    PlayerInfoManager::SetGems(100);
    OpenFromMenu();
    Tap("Categories/Outfit/Face");
    const StuffHelper& hero = The<Player>().Host().Get<StuffHelper>();
    for (const auto& [name, slot] :
         {std::pair{"Hawaiian shirt", SkinSlot::Body_Hawai}, {"Jeans", SkinSlot::Legs_Jean01}}) {
        Tap(fmt::format("Outfit/Viewport/Content/{}/Face", name));
        Tap("ShopPage/Card/Buy");
        const auto& skin = dynamic_cast<const GameItemClothes&>(Item(fmt::format("Outfit/{}", name)));
        // A skin is worn as a layer: the slot's renderer is switched on and given the skin's first
        // material. No object is added as it is for the cap.
        const Ref<engine::Renderer> layer = hero.SlotRenderers.GetRenderer(slot);
        ASSERT_TRUE(layer) << name;
        EXPECT_TRUE(layer->Host().IsActive()) << name;
        EXPECT_EQ(layer->Material, skin.SkinMaterials.front()) << name;
        EXPECT_EQ(TextOf("ShopPage/Card/Equip"), "UNEQUIP") << name;
    }
    EXPECT_TRUE(WaitUntil([] { return !PreviewManager::instance->IsMoving(); }, 5));
    ShootInBothLanguages("shop-skins");
    Close();
    LookAtTheHerosFront();
    Screenshot("shop-skins-worn");

    const GameItem& changer = Item("Power-ups/Second hero");
    OpenFromMenu();
    Tap("Categories/Power-ups/Face");
    Tap("Power-ups/Viewport/Content/Second hero/Face");
    Tap("ShopPage/Card/Buy");
    EXPECT_EQ(PlayerInfoManager::Gems(), 100 - changer.ShopVariables.price);
    ShootInBothLanguages("shop-second-hero");
    // Taken before equipping, so that the hero in charge afterwards can be told from this one.
    const Ref<Player> first = The<Player>();
    Tap("ShopPage/Card/Equip");
    Close();
    ASSERT_FALSE(PlayerManager::Instance()->PlayerIsDefault());
    EXPECT_NE(PlayerManager::Instance()->Player, first);
    LookAtTheHerosFront();
    Screenshot("shop-second-hero-worn");
}

TEST_F(Shop, TheOneTimeOfferSellsTheGunPricedInGemsAtItsDiscount) {
    Start();
    PlayerInfoManager::SetGems(100);
    GameItem& gun = Item("Weapons/Missile launcher");
    ASSERT_TRUE(gun.ShopVariables.gemPrice);
    OneTimeOffer& offer = *OneTimeOffer::Instance();
    // As a finished task offers its weapon; the offer is written in the language of its moment.
    for (const LanguageType language : {LanguageType::Ru, LanguageType::En}) {
        LocalizationManager::Instance()->ChangeLanguage(language);
        offer.OfferItem(gun);
        ASSERT_TRUE(IsShown("OneTimeOffer"));
        EXPECT_EQ(TextOf("OneTimeOffer/Card/Price"), std::to_string(offer.DiscountedPrice(gun)));
        Wait(0.3f);
        Screenshot(fmt::format("shop-one-time-offer-{}", engine::EnumName(language)));
        // The last offer stays open, so the purchase below is made on it; the Russian one is
        // turned down first, which also shows that an item can be offered again after a refusal.
        if (language == LanguageType::En) break;
        Tap("OneTimeOffer/Card/MissOut");
        EXPECT_FALSE(IsShown("OneTimeOffer"));
    }
    Tap("OneTimeOffer/Card/Buy");
    EXPECT_TRUE(ShopManager::BoughtAlredy(gun));
    // Dividing by 100.0 keeps the fraction until it is rounded, a half going to the even neighbour
    // as with the daily sales.
    EXPECT_EQ(PlayerInfoManager::Gems(),
              100 - std::lround(std::nearbyint(gun.ShopVariables.price * (100 - offer.discountPercentage) / 100.0)));
    EXPECT_FALSE(IsShown("OneTimeOffer"));
}

TEST_F(Shop, APowerUpCountsDownOnTheHudStandsWhileTheShopIsOpenAndThenCoolsDown) {
    Start();
    PlayerInfoManager::SetMoney(1000);
    OpenFromMenu();
    Tap("Categories/Power-ups/Face");
    Tap("Power-ups/Viewport/Content/Energy boost/Face");
    Tap("ShopPage/Card/Buy");
    Tap("ShopPage/Card/Equip");
    const auto& boost = dynamic_cast<const GameItemPowerUp&>(Item("Power-ups/Energy boost"));
    ASSERT_TRUE(boost.isActive);
    // Ten seconds would show clearly in the 60 that the boost lasts, so an exact 60 means that no
    // time was taken off.
    Wait(10);
    EXPECT_EQ(boost.RemainingDuration, 60) << "frozen while the shop is open";
    Close();
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(engine::FindInScenes<PowerUpTimeStatusItem>()); }, 3));
    Screenshot("shop-power-up-strip");

    // Pressed, the item says what the power-up does and how long it has left, in the player's language.
    const std::string item = engine::FindInScenes<PowerUpTimeStatusItem>()->Host().Name();
    // Just the start of the text is compared, since the seconds after "00:" depend on the moment
    // of the tap.
    for (const auto& [language, says] : {std::pair{LanguageType::En, "Energy for a minute of play. (00:"},
                                         std::pair{LanguageType::Ru, "Энергия на минуту игры. (00:"}}) {
        LocalizationManager::Instance()->ChangeLanguage(language);
        Tap(item);
        ASSERT_TRUE(IsShown("Tooltip/Box"));
        EXPECT_THAT(TextOf("Tooltip/Box"), testing::StartsWith(says));
        Screenshot(fmt::format("shop-power-up-tooltip-{}", engine::EnumName(language)));
    }
    ASSERT_TRUE(WaitUntil([] { return !IsShown("Tooltip/Box"); }, 4)) << "the tooltip hides itself";
    // Waiting for the tooltip to hide may have used up to 4 of the first 30 seconds, so 26 more
    // lead to about half of the 60. The tolerance of 3 takes up the difference and the time spent
    // on taps.
    Wait(30 - 4);
    EXPECT_NEAR(boost.RemainingDuration, 30, 3);
    ASSERT_TRUE(WaitUntil([&] { return !boost.isActive; }, 32));
    // The boost has run out but can't be equipped again yet, which is the cooldown.
    EXPECT_FALSE(boost.CanBeEquiped());
}

TEST_F(Shop, KilledDuringPurchasesTheProfileHoldsEachChargeWithItsItem) {
    constexpr int kMoney = 1'000'000;
    // A fixed seed gives the same delays on each run, though what the buyer is doing when they end
    // still varies.
    engine::RandomStream random(2);
    int paidEarlier = 0;  ///< by achievements, which a new round does not undo
    for (int round = 0; round < 3; ++round) {
        // The parent closes its game before forking, so the child starts one of its own and the
        // parent loads the profile afresh afterwards.
        Quit();
        const pid_t buyer = fork();
        if (buyer == 0) {
            Start();
            PlayerInfoManager::SetMoney(kMoney);
            ShopManager::SetBIValue(Item("Health/Health kit").ID, 0, false);
            // Money and kits are both written out before the alarm is set, so the earliest kill
            // still finds a known starting point: the full balance and no kits.
            PlayerInfoManager::Instance()->SaveAllInfoValues();
            ShopManager::SaveBI();
            engine::Preferences::Save();
            // The kill comes at a moment of the machine's choosing, in the middle of buying.
            std::signal(SIGALRM, [](int) { std::raise(SIGKILL); });
            // The delay is in microseconds, from 1 to 200 milliseconds, and the zero interval
            // makes the alarm go off once.
            ualarm(random.Range(1000, 200'000), 0);
            // The loop has no end of its own, so the child never runs on into the parent's checks
            // below.
            for (;;) ShopManager::Instance()->Buy(Item("Health/Health kit"), 0);
        }
        int status = 0;
        // The child has to be dead before the parent starts its game, since both use the same
        // profile.
        waitpid(buyer, &status, 0);
        // A child that ended in another way, by a crash for instance, fails here instead of
        // passing for a killed buyer.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        Start();
        const GameItem& kit = Item("Health/Health kit");
        // The achievement for purchases may have paid its reward meanwhile.
        int paid = 0;
        for (const Ref<Achievement>& achievement : GameEventManager::Instance()->allAchievements) {
            const UniversalReward& reward = achievement->Rewards;
            if (achievement->achiveParams.isDone && !reward.RewardInGems) paid += reward.MoneyReward;
        }
        // Money still held plus the value of the kits has to equal the starting sum plus new
        // rewards. At a price of 100, 7 kits leave 999,300, and 700 more makes 1,000,000.
        // Achievements stay done while each round resets the wallet, so the exchange subtracts
        // what earlier rounds were paid and stores the new total: a reward of 500 in the first
        // round adds 500 there and 500 - 500 = 0 in the second.
        EXPECT_EQ(PlayerInfoManager::Money() + ShopManager::OwnedCount(kit) * kit.ShopVariables.price,
                  kMoney + paid - std::exchange(paidEarlier, paid));
        // With no kit bought the sum above would hold without testing a purchase.
        EXPECT_GT(ShopManager::OwnedCount(kit), 0) << "the kill came too early to tell";
    }
}

}  // namespace
}  // namespace game
