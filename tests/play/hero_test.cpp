// The hero is hurt, dies, returns and changes its model.

#include "engine/ui/label.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/economy/armor/body_armor_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/actions/player_action_controller.h"
#include "game/player/aiming/target_manager.h"
#include "game/player/death/player_die_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/skills/skill_controller.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "sample/city/places.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

// Helpers call Hero() anew at each use, because changing the model puts another player object in
// its place. A fatal assertion inside a helper leaves only that helper, so the test body goes on
// after it.
class HeroLife : public CityPlay {
protected:
    void SetUp() override {
        Start();
        Wait(0.5f);
    }

    static Vec3 Position() { return PlayerInteractionsManager::Instance()->GetPlayerPosition(); }
    // The hero is down for as long as a ragdoll exists, alive or dead, so getting up shows as this
    // turning false.
    static bool IsDown() { return static_cast<bool>(Hero().CurrentRagdoll()); }
    // Damage goes straight into OnHit with a null second argument, so no other character has to be
    // in the scene.
    static void Hit(DamageType type, float damage) { Hero().OnHit(type, nullptr, damage, {}, {}, 0); }

    // Moves the hero at once and resets the camera mode, which would otherwise keep the state it
    // had at the old place. The game runs half a second before and after, so a call costs a second
    // of play.
    void StandAt(const sample::Spot& spot) {
        Wait(0.5f);
        PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(spot.Position, spot.Rotation());
        The<CameraManager>().GetCurrentCameraMode()->Reset();
        Wait(0.5f);
    }

    // Holds W until the ragdoll appears and returns at that moment, not when the body comes to
    // rest. Callers that need the hero lying still or standing again wait for that themselves.
    void RunOffTheClockTower() {
        StandAt(places::kDrop);
        KeyDown(Key::W);
        ASSERT_TRUE(WaitUntil(IsDown, 6));
        KeyUp(Key::W);
    }

    // Needs a hero on foot with more than 3 units of free way ahead, since it compares only the
    // straight distance between start and end.
    void ExpectTheStickToWork() {
        const Vec3 before = Position();
        Press(Key::W, 1);
        EXPECT_GT(Distance(before, Position()), 3);
    }

    // Follows one death from the Dead flag to restored control, and must be called while the hero
    // is dying or just killed. The steps are awaited in order, each with its own limit; together
    // they allow 12 + 0.6 + 4 + 2 + 4 = 22.6 seconds.
    void ExpectDeathAndReturn() {
        const Label& message = *PlayerDieManager::Instance()->Links.DeadMessageText;
        ASSERT_TRUE(WaitUntil([] { return Hero().Dead; }, 12));
        Wait(0.6f);
        Screenshot("hero-dead");
        // The label must be caught at "KNOCK" before it reads "KNOCKED OUT", so a message that
        // appeared whole at once would fail here.
        ASSERT_TRUE(WaitUntil([&] { return message.Text == "KNOCK"; }, 4));
        ASSERT_TRUE(WaitUntil([&] { return message.Text == "KNOCKED OUT"; }, 2));
        Screenshot("hero-message");
        // The jump button is the sign that play has resumed. Checked any earlier, health and
        // position could still be those of the dead hero.
        ASSERT_TRUE(WaitUntil([] { return IsShown("OnGroundControls/Jump"); }, 4));
        Screenshot("hero-back");

        EXPECT_FALSE(Hero().Dead || IsDown() || Hero().IsSwiming);
        EXPECT_EQ(Hero().Health.Current, Hero().Health.Max);
        EXPECT_LT(Distance(Position(), places::kStart.Position), 0.5f);
        ExpectTheStickToWork();
    }

    // The button is tapped with the pause page open, and the half second after resuming lets its
    // effect reach the running game before the caller looks.
    void TapWhilePaused(std::string_view button) {
        Press(Key::Escape);
        Wait(0.3f);
        Screenshot("hero-pause");
        Tap(button);
        Tap("PausePage/Resume");
        Wait(0.5f);
    }
};

TEST_F(HeroLife, InDeepWaterItTiresDrownsAndReturnsAtTheStart) {
    StandAt(places::kQuay);
    // With only 10 stamina the swimmer tires within the 8 seconds allowed below.
    Hero().stats.stamina.Set(10);
    KeyDown(Key::W);
    ASSERT_TRUE(WaitUntil([] { return Hero().IsSwiming; }, 4));
    EXPECT_EQ(Hero().Health.Current, Hero().Health.Max);
    ASSERT_TRUE(WaitUntil([] { return Hero().IsDrowning; }, 8));
    KeyUp(Key::W);
    Wait(2);
    Screenshot("hero-drowning");

    ExpectDeathAndReturn();

    StandAt(places::kQuay);
    KeyDown(Key::W);
    EXPECT_TRUE(WaitUntil([] { return Hero().IsSwiming; }, 4)) << "it still knows water when it meets it again";
}

TEST_F(HeroLife, ALethalFallLeavesABodyThatStaysDown) {
    // The same fall costs more than 20 health in the test after this one, so a hero with 5 cannot
    // survive it.
    Hero().Health.Set(5);
    PlayerInfoManager::SetMoney(249);
    RunOffTheClockTower();
    EXPECT_EQ(PlayerManager::Instance()->PlayerAsTarget(), Hero()) << "a corpse has no health of its own";

    ExpectDeathAndReturn();
    EXPECT_EQ(PlayerInfoManager::Money(), 0) << "less than half the fee is all taken";
}

TEST_F(HeroLife, KilledWhileLyingDownItReturnsAndCanFallAgain) {
    // One coin more than in the lethal fall above, which puts the wallet on the other side of the
    // limit: 249 ends at 0, while 250 is still 250 after the return.
    PlayerInfoManager::SetMoney(250);
    RunOffTheClockTower();
    Wait(0.5f);
    Screenshot("hero-fallen");
    EXPECT_LT(Hero().Health.Current, Hero().Health.Max - 20);
    // The blow goes to whatever PlayerAsTarget gives while the hero lies down, not to Hero()
    // directly, so the death has to reach the hero by that way too.
    PlayerManager::Instance()->PlayerAsTarget()->OnHit(DamageType::Explosion, nullptr, 1000, {}, {}, 0);
    ExpectDeathAndReturn();
    EXPECT_EQ(PlayerInfoManager::Money(), 250);

    RunOffTheClockTower();
    ASSERT_TRUE(WaitUntil([] { return !IsDown(); }, 10));
    ExpectTheStickToWork();
}

TEST_F(HeroLife, TheArmourOnTheHudReadsItsPointsAsAWholeNumber) {
    const auto vest = ItemsManager::Instance()->FindItem<GameItemBodyArmor>();
    // The count is written under the vest's own gemPrice, because owned counts are kept apart by
    // that flag.
    ShopManager::SetBIValue(vest->ID, 1, vest->ShopVariables.gemPrice);
    EXPECT_FALSE(IsShown("Vitals/Armor"));
    Press(Key::B);
    const CharacterStat& armour = BodyArmorManager::Instance()->BodyArmor;
    ASSERT_TRUE(IsShown("Vitals/Armor"));
    const auto& text = engine::FindObject("Vitals/Armor")->Get<engine::Label>();
    EXPECT_EQ(text.Text, std::to_string(engine::RoundToInt(armour.Current)));
    // The fraction matters: whole damage could leave whole points, which read the same rounded or
    // not. Points of 87.6, for example, must show as 88.
    Hit(DamageType::Bullet, 12.4f);
    Wait(0.1f);
    EXPECT_EQ(text.Text, std::to_string(engine::RoundToInt(armour.Current)));
    EXPECT_LT(armour.Current, armour.Max);
    ShootInBothLanguages("hero-armour-points");
}

TEST_F(HeroLife, ArmourKitsAndSkillsProtectItButNotFromDie) {
    const float full = Hero().Health.Max;
    const auto kit = ItemsManager::Instance()->FindItem<GameItemHealth>();
    const auto vest = ItemsManager::Instance()->FindItem<GameItemBodyArmor>();
    ShopManager::SetBIValue(kit->ID, 2, kit->ShopVariables.gemPrice);
    ShopManager::SetBIValue(vest->ID, 2, vest->ShopVariables.gemPrice);

    // Damage equal to full health would kill, but an owned kit is spent on it by itself. The blast
    // then takes 50, and H spends the second kit.
    Hit(DamageType::MeleeHit, full);
    Hit(DamageType::Explosion, 50);
    Press(Key::H);
    EXPECT_EQ(ShopManager::OwnedCount(*kit), 0) << "one undid the blow, and one the blast";

    Press(Key::B);
    Screenshot("hero-armour");
    // Ten times full health is far more than a vest holds. The excess is lost with the first vest
    // and reaches neither the second nor the hero's health.
    Hit(DamageType::Bullet, 10 * full);
    EXPECT_EQ(Hero().Health.Current, full);
    EXPECT_EQ(BodyArmorManager::Instance()->BodyArmor.Current, full) << "the second vest replaces the first";
    // Water damage passes the armour by, so it comes off health even with a full vest on.
    Hit(DamageType::Water, 10);
    EXPECT_EQ(Hero().Health.Current, full - 10);

    // In the Skill state the same hit takes nothing, yet Die() below works regardless of state or
    // armour.
    Hero().skillController->playerState = SkillController::PlayerState::Skill;
    Hit(DamageType::Water, 10);
    EXPECT_EQ(Hero().Health.Current, full - 10);
    Hero().Die();
    EXPECT_TRUE(Hero().Dead);
}

TEST_F(HeroLife, TheSecondModelPlaysDiesAndHandsBack) {
    const Ref<Player> first = Hero();
    TapWhilePaused("SecondHero");
    const Ref<Player> second = Hero();
    ASSERT_NE(second, first);
    ExpectTheStickToWork();
    Screenshot("hero-second");
    RunOffTheClockTower();
    ASSERT_TRUE(WaitUntil([] { return !IsDown(); }, 10));
    Hero().Die();
    ExpectDeathAndReturn();

    // This time the model is changed while the hero lies on the ground, and the first hero must
    // take over near that spot, on its feet.
    RunOffTheClockTower();
    const Vec3 fallenAt = Position();
    TapWhilePaused("FirstHero");
    EXPECT_EQ(Hero().Host().Path(), first->Host().Path());
    // The Ref turns empty because the second model's object is gone after the change, while the
    // first one's Ref has stayed usable throughout.
    EXPECT_FALSE(second);
    EXPECT_LT(Distance(Position(), fallenAt), 2);
    EXPECT_EQ(PlayerManager::Instance()->CurrentActionController, first->Host().Find<PlayerActionController>());
    EXPECT_EQ(The<CameraManager>().CameraTarget, first->Host());
    ExpectTheStickToWork();

    KeyDown(Key::W);
    Wait(0.5f);
    const float stamina = Hero().stats.stamina.Current;
    Press(Key::Space);
    // An exact comparison: a jump handler connected a second time by the change back would take
    // the cost twice.
    EXPECT_EQ(Hero().stats.stamina.Current, stamina - Hero().StaminaPerJump) << "set up twice, it still pays once";
}

TEST_F(HeroLife, ItChangesModelAndDiesAtTheWheelWithAdsOn) {
    // Replaces the game that SetUp started with one that has ads.
    Start({.Ads = true});
    const auto getIn = [this] {
        const sample::Spot car = places::KerbsideParking(0);
        StandAt({car.Position + Vec3{2.2f, 0.2f, 0}, 270});
        ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }));
        Press(Key::E);
        ASSERT_TRUE(WaitUntil([] { return PlayerInteractionsManager::Instance()->IsPossibleGetOut(); }, 25));
        Wait(4);
    };
    getIn();
    TapWhilePaused("SecondHero");
    // Changing the model also takes the hero out of the car, so the next getIn starts on foot
    // again.
    EXPECT_FALSE(PlayerInteractionsManager::Instance()->inVehicle);
    ExpectTheStickToWork();

    getIn();
    Hero().Die();
    ExpectDeathAndReturn();
}

TEST_F(HeroLife, AfterATripToTheMenuItStillFallsFliesDiesAndKeepsAutoAim) {
    Press(Key::Escape);
    Tap("PausePage/Settings");
    Tap("Auto-aim/Toggle");
    Wait(0.3f);
    Screenshot("hero-settings");
    Press(Key::Escape);
    Tap("PausePage/Leave");
    ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Play"); }));
    Tap("Menu/Play");
    ASSERT_TRUE(WaitUntil([] { return IsShown("OnGroundControls/Jump"); }));

    RunOffTheClockTower();
    // One tap on the toggle turned auto-aim on before the trip, and the choice must outlast
    // leaving to the menu and loading play again.
    EXPECT_TRUE(TargetManager::Instance()->UseAutoAim);
    ASSERT_TRUE(WaitUntil([] { return !IsDown(); }, 10));
    StandAt(places::kStart);
    Press(Key::V);
    KeyDown(Key::LeftShift);
    Wait(1);
    EXPECT_TRUE(Hero().IsFlying());
    Screenshot("hero-speed-lines");
    KeyUp(Key::LeftShift);
    Hero().Die();
    ExpectDeathAndReturn();
    EXPECT_FALSE(Hero().IsFlying());
}

}  // namespace
}  // namespace test
