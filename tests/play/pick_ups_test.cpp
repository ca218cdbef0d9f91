/*
 * Puts the hero beside pick-ups in the sample city, lets him walk or drive into them, and checks
 * the money, stock, armour and rounds that result. SetUp starts the game before each test. Fetch
 * does the walking and takes the pick-up's disappearance as the sign that it was collected. Its
 * fatal checks leave only Fetch itself, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the
 * test too.
 */
#include "game/economy/armor/body_armor_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/player.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/rewards/universal_reward.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/ammo/joint_ammo_container.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/weapon.h"
#include "game/world/pick_ups/pick_up_kinds.h"
#include "game/world/respawn/object_respawner.h"
#include "sample/arsenal/arsenal.h"
#include "sample/city/places.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

constexpr sample::Spot kMoneySpot = places::PickUpSpot(0);
constexpr sample::Spot kStarSpot = places::PickUpSpot(8);

class PickUps : public CityPlay {
protected:
    void SetUp() override {
        Start();
        Wait(0.2f);
    }

    // Anything within one metre of the spot counts, and an empty Ref, which tests as false, means
    // that nothing lies there.
    static Ref<PickUp> LyingAt(const sample::Spot& spot) {
        for (const auto& pickUp : FindAllInScenes<PickUp>()) {
            if (Distance(pickUp->Host().Position(), spot.Position) < 1) return pickUp;
        }
        return {};
    }

    /// Walks up to it from the south.
    void Fetch(const sample::Spot& spot) {
        // Starts 2.5 metres back with the default rotation, so that holding W leads straight over
        // the spot.
        Hero().Host().SetPose(spot.Position + Vec3::Back() * 2.5f, {});
        // Without this check an empty spot would end the wait below at once and pass for a pick-up
        // taken.
        ASSERT_TRUE(LyingAt(spot));
        KeyDown(Key::W);
        ASSERT_TRUE(WaitUntil([&] { return !LyingAt(spot); }, 3));
        KeyUp(Key::W);
    }

    /// Long enough for the square's sector to be switched off, and then on again.
    void LeaveAndReturn(float secondsAway) {
        Hero().Host().SetPosition(places::kHelipad.Position + Vec3::Back() * 6);
        Wait(secondsAway);
        Hero().Host().SetPosition(places::kStart.Position);
        // The sector needs this time to switch on again; a look taken earlier could miss pick-ups
        // that do lie there.
        Wait(2.5f);
    }
};

TEST_F(PickUps, SuppliesPayAndFillTheStock) {
    const int money = PlayerInfoManager::Money();
    const GameItem& healthKit = *The<PickUpManager>().HealthKitGameItem;
    const int kits = ShopManager::OwnedCount(healthKit);
    Hero().Host().SetPosition(kMoneySpot.Position + Vec3{-2.5f, 0, -4});
    Wait(0.5f);
    Screenshot("pick-ups-rows");

    // The first five spots hold the supplies, and the checks below cover them together.
    for (int spot = 0; spot < 5; ++spot) ASSERT_NO_FATAL_FAILURE(Fetch(places::PickUpSpot(spot)));
    // The sum paid varies, so a range is checked and not one amount.
    EXPECT_THAT(PlayerInfoManager::Money() - money, testing::AllOf(testing::Ge(80), testing::Le(120)));
    EXPECT_EQ(ShopManager::OwnedCount(healthKit), kits + 1);
    EXPECT_GT(The<BodyArmorManager>().BodyArmor.Current, 0);
    EXPECT_TRUE(WaitUntil([] { return AnyLabelEndsWith("9 mm rounds"); }, 4));
    Screenshot("pick-ups-feed");
}

TEST_F(PickUps, EveryWeaponBoughtCanBeChosenAndUsed) {
    const WeaponController& hands = *Hero().WeaponController();
    // Keeps the hero alive whatever the weapons do while he tries them all.
    Hero().Immortal = true;
    // No weapons lie on the street: each comes from the shop, and the locked slots are bought first.
    for (const WeaponSlot& slot : hands.WeaponSet.Slots) {
        if (slot.BuyToUnlock) ShopManager::Instance()->Give(*slot.BuyToUnlock, false);
    }

    for (const sample::Arm arm : EnumValues<sample::Arm>()) {
        GameItemWeapon& item = sample::WeaponItem(arm);
        const Ref<Weapon> weapon = item.Weapon;
        SCOPED_TRACE(weapon->Name);
        ShopManager::Instance()->Give(item, false);

        const int slot = SlotOf(weapon->Name);
        ASSERT_GE(slot, 0);
        ChooseOnTheWeaponPage(slot);
        // The slot holds an instance of its own, so the weapon in hand is compared with that and
        // not with the item's Weapon.
        const Ref<Weapon> held = hands.WeaponSet.Slots[slot].WeaponInstance;
        ASSERT_EQ(hands.CurrentWeapon(), held);

        bool attacked = false;
        // The handler writes to a local of this round by reference. It has to be cleared before
        // the round ends, or a later attack would write to a variable that is gone.
        hands.CurrentWeapon()->PerformAttackEvent = {held.Get(), [&](Weapon&) { attacked = true; }};
        KeyDown(Key::F);
        ASSERT_TRUE(WaitUntil([&] { return attacked; }, 3));
        KeyUp(Key::F);
        Wait(0.1f);
        hands.CurrentWeapon()->PerformAttackEvent = {};
    }
}

TEST_F(PickUps, ACarCollectsADropOnlyWhileThePlayerDrivesIt) {
    constexpr sample::Spot kCar = places::KerbsideParking(0);
    const int money = PlayerInfoManager::Money();
    auto& manager = The<PickUpManager>();
    // One drop lies six metres ahead of the car to be driven, the other under a parked car that
    // nobody drives. Only the first may be collected.
    manager.GenerateMoneyOnPoint(kCar.Ahead(6));
    manager.GenerateEnergyOnPoint(places::KerbsideParking(2).Position);
    ASSERT_NO_FATAL_FAILURE(GetIntoTheParkedCar());
    Screenshot("pick-ups-car");

    KeyDown(Key::W);
    EXPECT_TRUE(WaitUntil([&] { return PlayerInfoManager::Money() > money; }, 6));
    const auto liesUnderTheParkedCar = [](const Ref<EnergyPickup>& drop) {
        // A drop that is no longer live does not count, even if its object is still found at that
        // place.
        return drop->IsLive() && Distance(drop->Host().Position(), places::KerbsideParking(2).Position) < 1;
    };
    EXPECT_TRUE(std::ranges::any_of(FindAllInScenes<EnergyPickup>(), liesUnderTheParkedCar));
}

TEST_F(PickUps, TheGunOnTheTowersRoofIsTheClimbersToKeep) {
    const GameItem& rifle = sample::WeaponItem(sample::Arm::Rifle);
    // The rifle must not be owned yet, because an owned one would be taken as rounds instead.
    ASSERT_EQ(ShopManager::OwnedCount(rifle), 0);
    ASSERT_NO_FATAL_FAILURE(Fetch(places::kRoofGun));
    EXPECT_EQ(ShopManager::OwnedCount(rifle), 1);
    Screenshot("pick-ups-roof-gun");
}

TEST_F(PickUps, AGunThatThePlayerOwnsIsTakenAsAStackOfItsRoundsAsIsAQuestRewardOfIt) {
    GameItemWeapon& rifle = sample::WeaponItem(sample::Arm::Rifle);
    ShopManager::Instance()->Give(rifle, false);
    const JointAmmoContainer& rounds = *AmmoManager::Instance()->GetContainer(rifle.Weapon->AmmoType);
    const int stack = rounds.GameItemAmmo->RoundsPerStack();
    const int before = rounds.AmmoCount();

    ASSERT_NO_FATAL_FAILURE(Fetch(places::kRoofGun));
    EXPECT_EQ(rounds.AmmoCount(), before + stack);
    // The reward names the rifle by ID and takes the same path to rounds. With 60 rounds at first
    // and a stack of 30, the count goes to 90 and then 120, while one rifle stays owned.
    UniversalReward{.ItemRewardID = rifle.ID}.GiveReward();
    EXPECT_EQ(rounds.AmmoCount(), before + 2 * stack);
    EXPECT_EQ(ShopManager::OwnedCount(rifle), 1);
}

TEST_F(PickUps, ATakenOneComesBackAfterItsTime) {
    // Each LeaveAndReturn lasts 4.5 + 2.5 = 7 seconds. With a respawn time of 9 the pick-up is
    // still missing after the first trip and back after the second, at about 14. The time is set
    // before the fetch, so that it applies to this one.
    for (const auto& point : FindAllInScenes<ObjectRespawner>()) point->RespawnTime = 9;
    ASSERT_NO_FATAL_FAILURE(Fetch(kMoneySpot));
    LeaveAndReturn(4.5f);
    EXPECT_FALSE(LyingAt(kMoneySpot));
    // The untouched neighbour shows that the sector is on again, so the gap at the money spot is
    // due to the respawn time.
    EXPECT_TRUE(LyingAt(places::PickUpSpot(1)));
    LeaveAndReturn(4.5f);
    EXPECT_TRUE(LyingAt(kMoneySpot));
}

TEST_F(PickUps, ACollectionItemPaysOnceAndStaysGoneAfterARestart) {
    PlayerInfoManager::SetMoney(9500);
    ASSERT_NO_FATAL_FAILURE(Fetch(kStarSpot));
    // The star pays 2000, which lifts 9500 past ten thousand, so the HUD has a thousands separator
    // to show.
    EXPECT_EQ(PlayerInfoManager::Money(), 11500);
    EXPECT_EQ(engine::FindObject("Displays/Money/Amount")->Get<engine::Label>().Text, "11.500")
        << "the HUD counts in the short number format";
    EXPECT_TRUE(WaitUntil([] { return AnyLabelEndsWith("Stars found: 1 of 5"); }, 2));

    // Starts again on the same stored data: the star taken must stay away and its count must still
    // be 1.
    Start();
    Wait(0.2f);
    EXPECT_FALSE(LyingAt(kStarSpot));
    EXPECT_TRUE(FindInScenes<CollectionPickup>()) << "the others are still there";
    EXPECT_EQ(The<CollectionPickUpsManager>().countAmmount[CollectionPickUpsManager::CollectionTypes::Vorn], 1);
}

}  // namespace
}  // namespace test
