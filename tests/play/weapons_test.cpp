/*
 * Plays the city with a chosen weapon in hand and checks what its use does to a target, the
 * ammunition counter, the hero's pose and the projectile pool. A test normally begins with
 * StartWith(), which starts play, hands out the weapons and picks one through the weapon page.
 * BoardAhead() then puts up a target that records its hits, and the firing helpers hold the real
 * key until the game's state shows a result. Hands() and Gun() look up the hero's present
 * equipment at each call, so what they return changes after a switch of weapon or hero.
 */
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/label.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/effects/fire_kick.h"
#include "game/core/pools/pool_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/body/hand_ik.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/weapons/areas/damage_over_time_area.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/projectiles/homing_projectile.h"
#include "game/weapons/projectiles/range_weapon_projectile.h"
#include "game/weapons/shot_effects/weapon_manager.h"
#include "sample/city/places.h"
#include "sample/kit/layers.h"
#include "sample/tools/practice_post.h"
#include "tests/support/city_play.h"

namespace game {
namespace {

using engine::Key;
using testing::ElementsAre;

constexpr Key kFire = Key::F;

/// A board that notes what hits it.
struct Board : HitEntity {
    // One entry per hit in order of arrival, so the size is the number of hits. Kinds runs in step
    // with it.
    std::vector<float> Damages;
    std::vector<DamageType> Kinds;

    // Only takes notes and lowers no health, so one board can serve for any number of hits.
    void OnHit(DamageType kind, Ref<HitEntity>, float damage, Vec3, Vec3, float) override {
        Damages.push_back(damage);
        Kinds.push_back(kind);
    }
};

class Weapons : public test::CityPlay {
protected:
    static WeaponController& Hands() { return *Hero().WeaponController(); }
    // Needs a ranged weapon in hand. FireOnce() relies on this, which is why the bat is tested
    // with FireUntil().
    static RangedWeapon& Gun() { return *Hands().CurrentWeapon().As<RangedWeapon>(); }
    static std::string Counter() { return Hands().AmmoText->Text; }

    // The distance counts from the starting place along its heading, not from where the hero
    // stands now. The default faction is one the hero's weapons fire at.
    static Board& BoardAhead(float metres, Faction faction = Faction::Gang) {
        Object& object = Object::Create("Board");
        object.SetLayer(sample::layers::kCharacter);
        object.SetPosition(sample::places::kStart.Ahead(metres));
        // Kinematic, so neither gravity nor a hit moves the board from its distance.
        object.Add<engine::Body>().SetKinematic(true);
        auto& box = object.Add<engine::BoxCollider>();
        box.SetSize({6, 6, 0.4f});
        // Lifts the box by half its height, so it reaches from the ground at 0 up to 6.
        box.SetCenter({0, 3, 0});
        auto& board = object.Add<Board>();
        board.Faction = faction;
        board.MainCollider = box;
        board.NpcShootVectorOffset = {0, 1.4f, 0};
        return board;
    }

    /// Through the weapon page.
    void Choose(std::string_view name) {
        ChooseOnTheWeaponPage(SlotOf(name));
        ASSERT_EQ(Hands().CurrentWeapon()->Name, name);
    }

    void StartWith(std::string_view name) {
        Start();
        // The locked slots are bought first, so that every weapon has one.
        for (const WeaponSlot& slot : Hands().WeaponSet.Slots) {
            if (slot.BuyToUnlock) ShopManager::Instance()->Give(*slot.BuyToUnlock, false);
        }
        // Every weapon is given, not just the named one, so a test can go on to Choose() another.
        for (const auto& [id, item] : ItemsManager::Instance()->Items) {
            if (item->Type == ItemsTypes::Weapon) ShopManager::Instance()->Give(*item, false);
        }
        Wait(1);
        Choose(name);
    }

    /// Holds the trigger until the condition holds.
    void FireUntil(const std::function<bool()>& condition, const std::string& picture = {}) {
        KeyDown(kFire);
        // An EXPECT and not an ASSERT: after a timeout the method must still run on and release
        // the key.
        EXPECT_TRUE(WaitUntil(condition));
        if (!picture.empty()) Screenshot(picture);
        KeyUp(kFire);
    }

    void FireOnce(const std::string& picture = {}) {
        // Read before the key goes down. The trigger is let go once the count is seen below it,
        // for instance at 11 after 12, so at least one round must be loaded.
        const int rounds = Gun().AmmoInCartridgeCount();
        FireUntil([&] { return Gun().AmmoInCartridgeCount() < rounds; }, picture);
    }
};

TEST_F(Weapons, APistolFiresReloadsAndKeepsItsStockAcrossSwitchesAndRestarts) {
    StartWith("Pistol");
    const Board& board = BoardAhead(10);
    EXPECT_EQ(Counter(), "12 / 24");

    FireOnce("pistol_shot");
    EXPECT_THAT(board.Damages, ElementsAre(28));
    EXPECT_EQ(Counter(), "11 / 24");
    EXPECT_GT(WeaponManager::Instance()->FlashLight->Intensity, 0);
    EXPECT_TRUE(The<FireKick>().Playing());

    // Holds the trigger through a reload. Eleven more shots empty the cartridge, 12 of the 24 in
    // stock refill it, and one further shot gives 11 / 12. With the first shot that makes 13 hits.
    FireUntil([] { return Counter() == "11 / 12"; });
    EXPECT_EQ(board.Damages.size(), 13u);
    Choose("Fists");
    EXPECT_FALSE(Hands().AmmoText->IsEnabled());
    Choose("Pistol");
    // Switching away and back has filled the cartridge from the stock: 11 + 12 is 23 rounds, and
    // so is 12 + 11.
    EXPECT_EQ(Counter(), "12 / 11");

    FireOnce();
    Start();
    Choose("Pistol");
    // One shot leaves 22 rounds, and the restart keeps that sum while the cartridge is full again:
    // 12 + 10.
    EXPECT_EQ(Counter(), "12 / 10");
}

TEST_F(Weapons, ThePracticePostLogsTheDamageOfTenSecondsFromItsFirstHit) {
    StartWith("Pistol");
    const sample::Spot& post = sample::places::kPracticePost;
    // The camera keeps looking north, the way that play starts.
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(post.Ahead(8),
                                                                    Quat::Euler(0, post.Heading + 180, 0));
    Wait(1);
    FireOnce("practice_post");
    FireOnce();
    log_.Take(engine::LogLevel::Info);
    // The ten seconds run from the first hit, so both shots together must take less than one
    // second for the window to be open after this wait. The next 1.5 seconds bring the total to at
    // least 10.5.
    Wait(9);
    EXPECT_TRUE(log_.Take(engine::LogLevel::Info, "Total damage").empty()) << "the window is still open";
    Wait(1.5f);
    // Two pistol hits of 28 make 56, and spread over ten seconds that is 5.6.
    EXPECT_THAT(log_.Take(engine::LogLevel::Info, "Total damage"), ElementsAre("Total damage: 56 DPS: 5.6"));
}

TEST_F(Weapons, TheSecondModelIsArmedFromTheStoredLoadout) {
    StartWith("Pistol");
    // Kept to show below that the switch of hero brought another controller, and not the old one
    // with a new look.
    const Ref<WeaponController> first = Hands();
    Press(Key::Escape);
    Tap("SecondHero");
    Tap("PausePage/Resume");
    Wait(0.5f);
    ASSERT_NE(Hands(), first);
    // Nothing has been given out since the switch, so the slot must come from what was stored
    // before.
    ASSERT_GE(SlotOf("Pistol"), 0);
    Choose("Pistol");
    FireOnce("weapons-second-model");
}

TEST_F(Weapons, NoShotIsFiredAtAFriend) {
    StartWith("Pistol");
    Board& ally = BoardAhead(6, Faction::Player);
    // A press of fixed length, because FireUntil() would wait for a shot that must not come.
    Press(kFire, 1.5f);
    EXPECT_TRUE(ally.Damages.empty());
    // The full counter shows that the trigger was held back, not that rounds were fired and
    // missed.
    EXPECT_EQ(Counter(), "12 / 24");

    ally.Faction = Faction::Gang;
    FireOnce();
    EXPECT_THAT(ally.Damages, ElementsAre(28)) << "the same board is shot once it is a foe";
}

TEST_F(Weapons, ABatHitsOnceASwing) {
    StartWith("Bat");
    const Board& board = BoardAhead(1.2f);
    FireUntil([&] { return !board.Damages.empty(); }, "bat");
    // Time for a second hit from the same swing to show up, as the key is already released.
    Wait(1);
    EXPECT_THAT(board.Damages, ElementsAre(40));
}

TEST_F(Weapons, AShotgunSpendsOneRoundOnEightPellets) {
    StartWith("Shotgun");
    const Board& board = BoardAhead(5);
    FireOnce("shotgun");
    // Each pellet arrives as a hit of its own, while the counter goes down by one.
    EXPECT_EQ(board.Damages.size(), 8u);
    EXPECT_EQ(Counter(), "5 / 12");
}

TEST_F(Weapons, AMinigunSpinsUpAndThenPours) {
    StartWith("Minigun");
    const Board& board = BoardAhead(15);
    KeyDown(kFire);
    // The key stays down through both checks: nothing may hit in the first 0.7 seconds, and more
    // than 12 hits must have landed by 2.2.
    Wait(0.7f);
    EXPECT_TRUE(board.Damages.empty());
    Wait(1.5f);
    Screenshot("minigun");
    EXPECT_GT(board.Damages.size(), 12u);
}

TEST_F(Weapons, AnEnergyGunDrawsABeamAndCostsStamina) {
    StartWith("Energy gun");
    const Board& board = BoardAhead(15);
    const CharacterStat& stamina = Hero().stats.stamina;
    FireUntil([&] { return !board.Damages.empty(); }, "energy_gun");
    EXPECT_NEAR(stamina.Current, stamina.Max - 6, 0.5f);
    EXPECT_THAT(board.Kinds, ElementsAre(DamageType::Energy));
    // Two points would be a plain straight line, so the beam must have points in between.
    EXPECT_GT(engine::FindObject("LaserBeam(Clone)")->Get<engine::LineRenderer>().Points.size(), 2u);

    // Put away, it no longer speaks to the HUD of the gun that took its place.
    const Ref<RangedWeapon> energy = Gun();
    Choose("Pistol");
    EXPECT_FALSE(energy->AmmoChangedEvent);
    EXPECT_FALSE(energy->RechargeStartedEvent);
}

TEST_F(Weapons, WhileAimingARifleTheOtherHandHoldsItAndAPistolIsHeldInOne) {
    StartWith("Rifle");
    BoardAhead(10);
    const ShootinIKHandler& hand = Hero().Host().Get<ShootinIKHandler>();
    const Object& leftHand = *Hero().Host().FindDescendant("LeftGrip")->Parent();
    const Object& foreEnd = *Gun().Host().FindDescendant("SupportGrip");
    // Used only in the failure message, to tell a hand that never moved from one that stopped
    // short.
    const float apartUnaimed = Distance(leftHand.Position(), foreEnd.Position());
    KeyDown(kFire);
    ASSERT_TRUE(WaitUntil([] { return Hero().Host().Get<AnimationController>().IsAming(); }, 2));
    Wait(0.3f);
    Screenshot("rifle_two_hands");
    EXPECT_LT(Distance(leftHand.Position(), foreEnd.Position()), 0.08f) << "unaimed, it was " << apartUnaimed;
    KeyUp(kFire);
    // Still set with the trigger released, so the flag follows the weapon in hand and not the
    // aiming.
    EXPECT_TRUE(hand.DoIKAnimation);

    Choose("Pistol");
    EXPECT_FALSE(hand.DoIKAnimation) << "a pistol is held in one hand";
    Choose("Shotgun");
    EXPECT_TRUE(hand.DoIKAnimation);
}

TEST_F(Weapons, LaunchersHitExplodeAndLeaveFire) {
    StartWith("Rocket launcher");
    Board& board = BoardAhead(18);
    // The fire launcher has to come last. Its burning patch keeps hitting the board, and those
    // entries would upset the count of two for any launcher after it.
    for (const auto& [launcher, impact] :
         {std::pair{"Rocket launcher", 400}, {"Missile launcher", 60}, {"Fire launcher", 15}}) {
        SCOPED_TRACE(launcher);
        board.Damages.clear();
        Choose(launcher);
        FireOnce();
        Wait(0.1f);
        Screenshot(launcher);
        ASSERT_TRUE(WaitUntil([&] { return !board.Damages.empty(); }, 2));
        ASSERT_EQ(board.Damages.size(), 2u) << "the impact and the explosion";
        EXPECT_EQ(board.Damages[0], impact);
        EXPECT_FALSE(engine::FindInScenes<Projectile>());
    }

    // Drops the impact and the explosion, so that only the burning is counted: about ten hits
    // within the next seven seconds, after which the patch must be gone.
    board.Damages.clear();
    Wait(2);
    Screenshot("fire_patch");
    Wait(5);
    EXPECT_NEAR(board.Damages.size(), 10, 1);
    EXPECT_FALSE(engine::FindInScenes<DamageOverTimeArea>());
}

// Only vehicles guide their rounds, so this one is launched by a call.
TEST_F(Weapons, AGuidedRoundFollowsItsTargetAndFliesOnWithoutIt) {
    StartWith("Missile launcher");
    auto& launcher = dynamic_cast<RangeWeaponProjectile&>(Gun());
    Board& board = BoardAhead(25);
    KeyDown(kFire);
    Wait(0.5f);
    KeyUp(kFire);
    ASSERT_TRUE(WaitUntil([&] { return !board.Damages.empty(); }));
    // Lets the delay of the ordinary shot run out before the guided one is launched.
    Wait(launcher.AttackDelay);
    board.Damages.clear();

    launcher.HomingAttack(Hero(), board);
    Wait(0.3f);
    // Moved while the round is in the air. The board is 6 high, so its lower edge is now at 12 and
    // a round that flew straight on would pass beneath it.
    board.Host().Move({0, 12, 0});
    EXPECT_TRUE(WaitUntil([&] { return !board.Damages.empty(); }, 2));

    launcher.HomingAttack(Hero(), board);
    Wait(0.5f);
    board.Host().SetActive(false);
    const Object& round = The<HomingProjectile>().Host();
    // Half a second of straight flight at 30 units a second. The position and direction are taken
    // after the target has gone, so a round that turned, stopped or vanished would miss this
    // point.
    const Vec3 expected = round.Position() + round.Forward() * 15;
    Wait(0.5f);
    EXPECT_LT(Distance(round.Position(), expected), 2);
}

// A round that meets nothing has to come back by itself, or shots at the sky would use up its pool.
TEST_F(Weapons, RoundsFiredAtTheSkyGoBackToTheirPool) {
    constexpr int kPoolSize = 5;  // one more than can be out at once, as each flies 4.3 s
    // Twice the pool, so the shots cannot all be made unless rounds come back and are used again.
    constexpr int kShots = 2 * kPoolSize;
    StartWith("Missile launcher");  // its rounds fly straight, as nothing pulls them down
    // The forward direction has length 1, so its y is the sine of the pitch: about 0.707 at 45
    // degrees.
    const auto pitch = [] { return engine::ToDegrees(std::asin(The<CameraManager>().RigCamera->Host().Forward().y)); };
    KeyDown(Key::Up);
    ASSERT_TRUE(WaitUntil([&] { return pitch() > 45; }, 4)) << "the view stops at " << pitch();
    KeyUp(Key::Up);
    FireOnce();
    const auto& launcher = dynamic_cast<RangeWeaponProjectile&>(Gun());
    PoolManager::PoolConfig& rounds = *PoolManager::Instance()->GetConfig(*launcher.Projectile);
    rounds.MaximumCount = kPoolSize;
    // The shot above is already counted.
    int fired = 1;
    int loaded = Gun().AmmoInCartridgeCount();
    int mostOut = 0;
    KeyDown(kFire);
    EXPECT_TRUE(WaitUntil(
        [&] {
            const int now = Gun().AmmoInCartridgeCount();
            // Only a falling count means shots, and a fall from 3 to 1 between two looks adds 2. A
            // reload raises the count, adds nothing and becomes the new mark.
            if (now < loaded) fired += loaded - now;
            loaded = now;
            mostOut = std::max(mostOut, rounds.ItemsInUse);
            return fired >= kShots;
        },
        30));
    KeyUp(kFire);
    EXPECT_GE(mostOut, 2) << "each round flies for a while before it goes back";
    // With the trigger released no new rounds go out, so the last one has its whole flight time to
    // return.
    EXPECT_TRUE(WaitUntil([&] { return rounds.ItemsInUse == 0; }, Projectile::kFlightWithoutRange));
}

}  // namespace
}  // namespace game
