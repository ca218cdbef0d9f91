/*
 * Puts items made in code through the shop's give, buy and equip calls in a running game, then
 * reads the outcome from the stored profile, the weapon slots and the hero's stats. The fixture
 * registers such items with the items manager and can build a small slot dialog whose buttons the
 * tests click directly. Calling Start() again restarts the game: stored values carry over, but
 * items made in a test do not and have to be made anew, and references into the old game must not
 * be used.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/actors/loadout/player_store_profile.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/outfit/skin_items.h"
#include "game/economy/outfit/stuff_helper.h"
#include "game/economy/power_ups/game_item_power_up.h"
#include "game/economy/shop/dialogs/super_power_dialog_panel.h"
#include "game/economy/shop/dialogs/weapon_dialog_panel.h"
#include "game/economy/shop/shop_manager.h"
#include "game/kit/activable_image.h"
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

    // The id and type are set before AddItem, because the manager's Items are looked up by id. An
    // id must be unique within a test; the ones used here run from 900 to 902.
    template <class T>
    static T& NewItem(int id, ItemsTypes type) {
        T& item = ItemsManager::Instance()->Host().CreateChild("Item").Add<T>();
        item.ID = id;
        item.Type = type;
        ItemsManager::Instance()->AddItem(item);
        return item;
    }

    /// Given and switched on, with no limit to how many may be owned.
    static GameItemPowerUp& EquippedPowerUp(int seconds) {
        auto& boost = NewItem<GameItemPowerUp>(900, ItemsTypes::PowerUp);
        boost.Duration = seconds;
        boost.ShopVariables.MaxAmount = 0;
        Shop().Give(boost, true);
        Shop().Equip(boost, false);
        return boost;
    }

    /// A slot dialog for one kind of item, in a shop that counts as open.
    template <class Panel>
    static Panel& NewDialog(ItemsTypes kind) {
        ShopLinks& links = Shop().Links;
        links.Categories = Shop().Host();
        links.DialogPanelPlaceholder = Object::Create("Dialogs");
        auto& panel = links.DialogPanelPlaceholder->CreateChild("Dialog").Add<Panel>();
        panel.DialogPanelTypes = {kind};
        // The live panel itself is listed as the prefab, so the dialog the shop opens is the one
        // whose buttons the test holds and clicks. Slot buttons have to be added before the shop
        // asks for a slot.
        links.DialogPanelPrefabs = {panel};
        return panel;
    }

    // Widget, button, image and helper share one object, and both icon fields point to the same
    // component. Adding the helper to DialogHelpers is what lets the panel reach it.
    template <class Helper>
    static Helper& NewSlotButton(ShopDialogPanel& panel, int slot) {
        Object& object = panel.Host().CreateChild("Slot");
        object.Add<engine::Widget>();
        object.Add<engine::Button>();
        auto& helper = object.Add<Helper>();
        helper.DialogPanel = panel;
        helper.SlotIndex = slot;
        helper.ButtonIcon = helper.ItemIcon = object.Add<ActivableImageComponent>();
        helper.ItemIcon->activableImage.image = object.Add<engine::Image>();
        panel.DialogHelpers.emplace_back(helper);
        return helper;
    }
};

TEST_F(Items, WhatIsGivenSurvivesARestartAndGoesWithANewGame) {
    // Both lambdas look up the game's objects on each call, since they are used again after
    // restarts that replace those objects.
    const auto ownsBat = [] { return !The<Player>().WeaponController()->WeaponSlotIsEmpty(1); };
    const auto shells = [] { return AmmoManager::Instance()->GetContainer(AmmoTypes::cal12)->AmmoCount(); };
    const int stack = shells();
    Shop().Give(The<GameItemWeapon>(), false);
    // One call adds as many shells as a new game starts with, hence twice the stack after the
    // restart.
    AmmoManager::Instance()->AddAmmo(AmmoTypes::cal12);
    Start();
    EXPECT_TRUE(ownsBat());
    EXPECT_EQ(shells(), 2 * stack);

    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    // A count for an unrelated id is stored after the clearing. Writing it must not bring back the
    // bat's old count along with it.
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
    // Ten percent off 15 is 13.5, and 14 leaves the wallet: 40 - 14 = 26. The next purchase has no
    // discount and takes 15, leaving 11.
    EXPECT_EQ(PlayerInfoManager::Money(), 26);
    EXPECT_TRUE(ShopManager::ItemAvailableForBuy(kit));
    Shop().Buy(kit, 0);
    // With a limit of 3 the item stops being available once two are owned, so the third purchase
    // changes nothing.
    EXPECT_FALSE(ShopManager::ItemAvailableForBuy(kit));
    Shop().Buy(kit, 0);
    EXPECT_EQ(ShopManager::GetBIValue(900, false), 2);
    // Counts are stored separately by the flag in the second argument. This kit was bought for
    // money, so its count under the other flag stays 0.
    EXPECT_EQ(ShopManager::GetBIValue(900, true), 0);
}

TEST_F(Items, ADiscountedOfferIsAffordableAtTheDiscountItCharges) {
    auto& kit = NewItem<GameItemHealth>(900, ItemsTypes::HealthKit);
    kit.ShopVariables.price = 15;
    kit.ShopVariables.MaxAmount = 0;
    // The discounted price is again 13.5. Having 13 must be enough, and the wallet ends at 0
    // instead of below it; the second attempt, with nothing left, is refused.
    PlayerInfoManager::SetMoney(13);
    Shop().Buy(kit, 10);
    EXPECT_EQ(ShopManager::OwnedCount(kit), 1);
    EXPECT_EQ(PlayerInfoManager::Money(), 0) << "the charge is rounded, the price shown is not";
    Shop().Buy(kit, 10);
    EXPECT_EQ(ShopManager::OwnedCount(kit), 1);
}

TEST_F(Items, TheOpenShopAsksForAWeaponsSlotAndTheSameSlotAgainTakesItOff) {
    WeaponSet& set = The<Player>().WeaponController()->WeaponSet;
    auto& dialog = NewDialog<WeaponDialogPanel>(ItemsTypes::Weapon);
    auto& melee = NewSlotButton<DialogWeaponSlotHelper>(dialog, set.FirstSlotOfType(WeaponSlotTypes::Melee));
    auto& heavy = NewSlotButton<DialogWeaponSlotHelper>(dialog, set.FirstSlotOfType(WeaponSlotTypes::Heavy));
    auto& locked = NewSlotButton<DialogWeaponSlotHelper>(dialog, set.FirstSlotOfType(WeaponSlotTypes::Universal));
    // An unlock item that nobody owns makes this slot locked. Its button stays clickable all the
    // same, but with BuyFirst set.
    set.Slots[locked.SlotIndex].BuyToUnlock = NewItem<GameItemBonus>(900, ItemsTypes::Bonus);

    auto& bat = The<GameItemWeapon>();
    Shop().Give(bat, true);
    // While the shop is open, giving the bat only brings up the dialog; the weapon enters a slot
    // when a button is clicked.
    EXPECT_TRUE(set.SlotIsEmpty(melee.SlotIndex));
    EXPECT_FALSE(heavy.Button->Interactable);
    EXPECT_TRUE(locked.Button->Interactable && locked.BuyFirst);
    melee.OnClick();
    EXPECT_EQ(set.WeaponInSlot(melee.SlotIndex), bat.Weapon);
    EXPECT_FALSE(dialog.Host().IsActive());

    // The dialog closed itself after the first click, so it is opened again. Choosing the slot
    // that already holds the bat empties it.
    Shop().OpenDialogPanel(bat);
    melee.OnClick();
    EXPECT_TRUE(set.SlotIsEmpty(melee.SlotIndex));
}

TEST_F(Items, APassivePowerIsOfferedOnlyPassiveSlots) {
    auto& dialog = NewDialog<SuperPowerDialogPanel>(ItemsTypes::Ability);
    auto& active = NewSlotButton<DialogSuperpowerSlotHelper>(dialog, 0);
    auto& passive = NewSlotButton<DialogSuperpowerSlotHelper>(dialog, 4);
    active.Active = true;

    Shop().Equip(NewItem<GameItemWallClimb>(900, ItemsTypes::Ability), false);
    EXPECT_FALSE(active.Button->Interactable);
    passive.OnClick();
    // The button's slot number is the index in the stored loadout, and the click writes the item's
    // id there.
    EXPECT_EQ(BaseProfile::GetValue<Loadout>("Loadout").PasiveSuperpowers[4], 900);
}

TEST_F(Items, APowerUpRunsOutInStepsCoolsDownAndStandsWhileTheShopIsOpen) {
    GameItemPowerUp& boost = EquippedPowerUp(5);
    // Raising the events directly stands for opening and closing the shop. The second between them
    // must not count toward the boost's time.
    Shop().ShopOpeningEvent.Raise(0);
    Wait(1);
    Shop().ShopCloseningEvent.Raise();
    Wait(5.5f);
    // Time is taken off in steps of 3 seconds: after 5.5 seconds one step has gone and 5 - 3 = 2
    // is stored. The second step falls before 6.5 seconds and ends the boost.
    EXPECT_EQ(BaseProfile::GetValue<int>("duration900"), 2);
    Wait(1);
    EXPECT_TRUE(StuffManager::ActivePowerUps().empty());
    EXPECT_FALSE(boost.CanBeEquiped());

    Shop().Give(boost, true);
    // Giving it again makes this 10, twice the Duration of 5.
    EXPECT_EQ(boost.RemainingDuration, 10);
}

TEST_F(Items, APowerUpThatRanOutStillCoolsDownAfterARestart) {
    EquippedPowerUp(3);
    Wait(3.5f);
    ASSERT_TRUE(StuffManager::ActivePowerUps().empty());

    Start();
    auto& again = NewItem<GameItemPowerUp>(900, ItemsTypes::PowerUp);
    // The restarted game does not know the item, so it is made again under the same id. Init must
    // then find the cooldown in what was stored under that id.
    again.Init();
    EXPECT_FALSE(again.CanBeEquiped());
}

TEST_F(Items, AnAccessoryTakesOffWhatSharesASlotWithItsBonusAndAbility) {
    Player& hero = The<Player>();
    Object& mount = hero.Host().CreateChild("HatMount");
    hero.Host().Get<StuffHelper>().Placeholders[SkinSlot::Hat] = mount;
    const float health = hero.Health.Max;

    auto& climb = NewItem<GameItemWallClimb>(900, ItemsTypes::Ability);
    auto& helmet = NewItem<GameItemAccessory>(901, ItemsTypes::Accessory);
    // The helmet takes two slots and the mask only one of them, so sharing a single slot is enough
    // to remove the whole helmet.
    helmet.OccupiedSlots = {SkinSlot::Hat, SkinSlot::Mask};
    helmet.ModelPrefab = Object::Create("Helmet");
    helmet.StatAttributes = {{StatsList::Health, 25}};
    helmet.RelatedAbilitys = {climb};
    auto& mask = NewItem<GameItemAccessory>(902, ItemsTypes::Accessory);
    mask.OccupiedSlots = {SkinSlot::Mask};
    mask.ModelPrefab = Object::Create("Mask");

    // The ability is already in slot 4 when the helmet that brings it arrives, and it must still
    // be there afterwards.
    StuffManager::Instance()->EquipAbility(climb, 4);
    Shop().Give(helmet, false);
    EXPECT_EQ(mount.ChildCount(), 1);
    EXPECT_EQ(hero.Health.Max, health + 25);
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout().PasiveSuperpowers[4], 900);

    Shop().Give(mask, false);
    // Taking the helmet off undoes everything it gave: its model, the 25 health, and wall
    // climbing, although that had been equipped separately beforehand.
    EXPECT_EQ(mount.ChildCount(), 0);
    EXPECT_EQ(hero.Health.Max, health);
    EXPECT_FALSE(hero.Host().Get<AnimationController>().EnableClimbWalls);
    EXPECT_THAT(BaseProfile::GetValue<Loadout>("Loadout").GetEquipedSkinIDs(), testing::ElementsAre(902));
}

TEST_F(Items, AnItemWhoseClassIsNotOfItsKindIsNotEquippedAndTheWarningNamesTheKind) {
    auto& cap = NewItem<GameItemAccessory>(900, ItemsTypes::Weapon);
    cap.OccupiedSlots = {SkinSlot::Hat};
    cap.ModelPrefab = Object::Create("Cap");
    auto& kit = NewItem<GameItemHealth>(901, ItemsTypes::Skill);
    // The slot has to be empty beforehand, or finding it empty after the refused equip would prove
    // nothing.
    ASSERT_TRUE(StuffManager::SkinSlotIsEmpty(SkinSlot::Hat));

    Shop().Equip(cap, false);
    Shop().Equip(kit, false);
    EXPECT_TRUE(StuffManager::SkinSlotIsEmpty(SkinSlot::Hat)) << "a weapon that is a cap in truth is not worn";
    EXPECT_THAT(
        log_.Take(engine::LogLevel::Warning, "Trying to proceed"),
        testing::ElementsAre("Trying to proceed unknown item as weapon.", "Trying to proceed unknown item as skill."));
}

}  // namespace
}  // namespace game
