/*
 * Plays out fights, blasts, falls and drownings among the city's people and checks what they do to
 * health, money, ragdolls and the police relation. The fixture starts the city without new
 * traffic; a test then places its characters, acts through keys, mouse or direct calls, and polls
 * with WaitUntil for the outcome. Much of it follows one path: a character that goes down is set
 * inactive and a ragdoll takes its place, after which a RagdollWakeUper brings a survivor back on
 * its feet. Characters and ragdolls come from shared pools, so some tests also check what a reused
 * object still carries.
 */
#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/world_label.h"
#include "game/actors/body/animator_parameters.h"
#include "game/actors/sensors/character_water_sensor.h"
#include "game/core/pools/pool_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/combat/smart_humanoid_weapon_controller.h"
#include "game/npc/explosions/explosion.h"
#include "game/npc/ragdoll/ragdoll_damage_reciever.h"
#include "game/npc/ragdoll/ragdoll_mark.h"
#include "game/npc/ragdoll/ragdoll_wake_uper.h"
#include "game/npc/status/driver_status.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/aiming/target_manager.h"
#include "game/player/player.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/ranged/fire_eyes.h"
#include "game/weapons/ranged/ranged_weapon.h"
#include "game/world/pick_ups/pick_up_kinds.h"
#include "sample/city/places.h"
#include "sample/city/street_plan.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;
using Controller = BaseNPC::NPCControllerType;
using namespace animator_parameters;

constexpr std::string_view kCivilian = "People/StudentNpc";
constexpr std::string_view kGunman = "People/BruiserNpc";
constexpr std::string_view kRobot = "People/RobotNpc";

class Npcs : public CityPlay {
protected:
    void SetUp() override {
        Start();
        // Passing vehicles could run into the fights and spoil the counts of bodies. A scene
        // without a traffic manager has nothing to switch off.
        if (const auto traffic = FindInScenes<TrafficManager>()) traffic->EnableTrafficSpawn(false);
        Wait(0.5f);
    }

    static Vec3 PlaceOf(const Component& someone) { return someone.Host().Position(); }
    static float RangeTo(const Component& someone) { return Distance(PlaceOf(Hero()), PlaceOf(someone)); }

    // Empty unless the NPC is under its fighting controller at the moment, so a caller that
    // dereferences the result must first have something rouse the NPC.
    static Ref<SmartHumanoidController> FighterOf(const HumanoidStatusNPC& npc) {
        return npc.BaseNPC->CurrentController().As<SmartHumanoidController>();
    }

    /// Looks about with the mouse until the crosshair is on the point.
    bool AimAt(Vec3 point) {
        KeyDown(Key::MouseRight);
        // Each poll moves the mouse by a tenth of what is still missing on the screen: a miss of
        // 50 pixels moves it by 5, the next of about 45 by 4.5. The small steps close in without
        // overshooting, and under 2 pixels counts as on target.
        const bool onTarget = WaitUntil([&] {
            const Vec2 miss =
                Camera::Main()->WorldToScreen(point).XY() - TargetManager::Instance()->CurrCrosshairPosition().XY();
            MoveMouse(miss * 0.1f);
            return miss.Length() < 2;
        });
        KeyUp(Key::MouseRight);
        return onTarget;
    }

    /// Steers with the movement keys, as seen from a camera that looks north.
    bool WalkTo(Vec3 goal) {
        const auto hold = [](Key key, bool down) { down ? KeyDown(key) : KeyUp(key); };
        // The keys are set anew at each poll, so the hero corrects his course as he goes. Each
        // axis has a dead band of 0.2; with both inside it the distance left is at most about
        // 0.28, under the 0.4 that counts as arrived, so he cannot come to rest short of the goal.
        const bool arrived = WaitUntil([&] {
            const Vec3 way = (goal - PlaceOf(Hero())).Flat();
            hold(Key::W, way.z > 0.2f);
            hold(Key::S, way.z < -0.2f);
            hold(Key::D, way.x > 0.2f);
            hold(Key::A, way.x < -0.2f);
            return way.Length() < 0.4f;
        });
        // Released after a timeout as well, or the hero would walk on through the rest of the
        // test.
        for (const Key key : {Key::W, Key::A, Key::S, Key::D}) KeyUp(key);
        return arrived;
    }
};

TEST_F(Npcs, BeatingAPedestrianToDeathHasAllItsConsequences) {
    HumanoidStatusNPC& victim = Spawn(kCivilian, places::kStart.Ahead(1));
    HumanoidStatusNPC& witness = Spawn(kCivilian, places::kStart.Ahead(7) + Vec3::Right() * 2);
    victim.BaseNPC->NPCAnimator->SetEnabled(false);  // so that it cannot run away
    std::vector<float> blowTimes;
    // The time of each hit is kept for the check further down that a single swing does not land
    // twice.
    victim.OnHitEvent.Add(&victim, [&](Ref<HitEntity>) { blowTimes.push_back(Time::Now()); });
    const int money = PlayerInfoManager::Money();
    const int experience = PlayerInfoManager::Experience();

    const Object& bar = *victim.Host().FindChild("HealthBar");
    // The Fill child stands for the whole bar, since the HealthBar object itself is there from the
    // start.
    const auto barShown = [&] { return bar.FindChild("Fill")->IsActive(); };
    EXPECT_FALSE(barShown()) << "nobody unhurt wears a bar";

    KeyDown(Key::F);
    ASSERT_TRUE(WaitUntil([&] { return !blowTimes.empty(); }, 3));
    Screenshot("npcs-punch");
    EXPECT_TRUE(barShown());
    const float share = victim.Health.Current / victim.Health.Max;
    // The label gives a rounded share of 100 whatever the maximum is: 130 of 200 reads 65/100. The
    // width of the fill carries the same share unrounded.
    EXPECT_EQ(bar.FindChild("Value")->Get<WorldLabel>().Text, fmt::format("{}/100", std::lround(share * 100)));
    EXPECT_NEAR(bar.FindChild("Fill")->LocalScale().x, share, 1e-4f);
    // The first blow costs 3, and after the death the total stands at 6, so the blows in between
    // must add nothing of their own.
    EXPECT_EQ(PoliceRelation(), -3);
    Wait(0.6f);
    EXPECT_EQ(FighterOf(witness)->CurrentActionState(), ActionState::RunOut);

    ASSERT_TRUE(WaitUntil([&] { return victim.Dead; }));
    KeyUp(Key::F);
    // Compares each blow with the one before it; if a single blow was enough, there is nothing to
    // compare.
    for (size_t i = 1; i < blowTimes.size(); ++i)
        EXPECT_GT(blowTimes[i] - blowTimes[i - 1], 0.25f) << "one hit a swing";
    EXPECT_EQ(PoliceRelation(), -6);
    EXPECT_EQ(PlayerInfoManager::Experience(), experience + 100);
    // The position is copied before the walk, because the pickup itself may be gone once the hero
    // reaches it.
    const Vec3 drop = PlaceOf(*Nearest<MoneyPickup>(PlaceOf(Hero())));

    Wait(1.5f);
    Screenshot("npcs-corpse");
    EXPECT_EQ(FindAllInScenes<RagdollMark>().size(), 1u);
    // The witness was placed about 7.3 from the start, so more than 15 shows that it really ran.
    EXPECT_GT(RangeTo(witness), 15);
    ASSERT_TRUE(WalkTo(drop));
    ASSERT_GT(PlayerInfoManager::Money(), money);
    EXPECT_TRUE(WaitUntil([&] { return AnyLabelSays(std::to_string(PlayerInfoManager::Money() - money)); }, 3));
    Screenshot("npcs-loot");

    EXPECT_TRUE(WaitUntil([] { return PoliceRelation() == 0; }, 35)) << "the heat cools after a quiet spell";
}

TEST_F(Npcs, AGunmanComesRoundAContainerShootsFromRangeAndStrikesUpClose) {
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(places::kGangCorner.Ahead(18));
    ASSERT_TRUE(WaitUntil([] { return FindObject("BruiserNpc(Clone)") != nullptr; }, 5));
    const auto& gunman = FindObject("BruiserNpc(Clone)")->Get<HumanoidStatusNPC>();
    // With everyone else sent back to the pool, any shot or blow that the hero takes must be this
    // gunman's.
    for (const auto& other : FindAllInScenes<HumanoidStatusNPC>()) {
        if (other.Get() != &gunman) PoolManager::Instance()->ReturnToPool(other);
    }

    ASSERT_TRUE(WaitUntil([] { return Hero().LastDamageType == DamageType::Bullet; }, 15));
    Screenshot("npcs-shot");
    EXPECT_EQ(Hero().LastHitOwner.Get(), &gunman);
    EXPECT_LT(Hero().Health.Current, Hero().Health.Max);
    EXPECT_GT(RangeTo(gunman), 3);

    // Within arm's length and straight in front of him, where he should change from shooting to
    // striking. The earlier check put the shot at more than 3 away.
    Hero().Host().SetPosition(PlaceOf(gunman) + gunman.Host().Forward() * 1.8f);
    EXPECT_TRUE(WaitUntil([] { return Hero().LastDamageType == DamageType::MeleeHit; }, 5));
    Screenshot("npcs-struck");
}

TEST_F(Npcs, ARobotStruckByTheHeroFightsBackWithABeamFromEachEye) {
    HumanoidStatusNPC& robot = Spawn(kRobot, places::kStart.Ahead(1.2f));
    KeyDown(Key::F);
    ASSERT_TRUE(WaitUntil([&] { return robot.Health.Current < robot.Health.Max; }, 3));
    KeyUp(Key::F);
    Press(Key::S, 2);  // out of its reach, where it takes to its eyes
    // A beam counts as coming from an eye if its first point lies within 0.3 of it. The test for
    // an empty line has to come first, since front() needs at least one point.
    const auto beamFrom = [](const Object& eye) {
        return std::ranges::any_of(FindAllInScenes<LineRenderer>(), [&](const Ref<LineRenderer>& line) {
            return line->Host().IsActive() && !line->Points.empty() &&
                   Distance(line->Points.front(), eye.Position()) < 0.3f;
        });
    };
    ASSERT_TRUE(WaitUntil(
        [&] {
            // The weapon is looked up again at each poll, because the robot may change it on the
            // way. Both beams must be found in the same poll, so one eye after the other is not
            // enough.
            const auto held = FighterOf(robot)->WeaponController->CurrentWeapon().As<FireEyes>();
            return held && beamFrom(*held->Muzzle) && beamFrom(*held->SecondMuzzle);
        },
        10));
    Screenshot("npcs-robot-eyes");
    EXPECT_TRUE(WaitUntil([] { return Hero().LastDamageType == DamageType::Energy; }, 5));
    EXPECT_EQ(Hero().LastHitOwner.Get(), &robot);
}

TEST_F(Npcs, AnAttackerKeepsAfterTheHeroIntoACarAndOutAgain) {
    // The height is set to the pavement's, so that the offsets below put both people on the ground
    // beside the car.
    const Vec3 car = places::KerbsideParking(0).Position.WithY(places::kPavement);
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(car + Vec3{2.2f, 0, -1});
    HumanoidStatusNPC& gunman = Spawn(kGunman, car + Vec3{8, 0, 5});
    // Sets the gunman on the hero without a blow being struck.
    gunman.OnStatusAlarm(Hero());
    Wait(1);

    Press(Key::E);
    // While the hero drives, the target is the car's DriverStatus and no longer the hero's own
    // status; after he gets out it has to change back.
    EXPECT_TRUE(WaitUntil([&] { return FighterOf(gunman)->EnemyTarget().As<DriverStatus>() != nullptr; }));
    // Both conditions are needed before the second press, which would otherwise come while getting
    // out is not yet possible and be lost.
    ASSERT_TRUE(
        WaitUntil([] { return IsShown("GetOutButton") && The<PlayerInteractionsManager>().IsPossibleGetOut(); }));
    Press(Key::E);
    EXPECT_TRUE(WaitUntil([&] { return FighterOf(gunman)->EnemyTarget().Get() == &Hero(); }));
}

TEST_F(Npcs, AnExplosionHurtsLessWithDistanceSparesTheShieldedAndSurvivorsGetUp) {
    const Vec3 wall = places::kHighWall.Approach.Ahead(places::kVaultRunUp);
    // Measured from this centre, near stands at about 3.1, shielded at 3.3 and far at 5.6.
    // Shielded is closer than far, so only the wall between can explain why it goes unhurt. The
    // hero is kept out of it, about 10 away on the other side.
    const Vec3 centre = wall + Vec3{0, 0.5f, 2.5f};
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(wall + Vec3{-4, 0, -7});
    HumanoidStatusNPC& near = Spawn(kCivilian, wall + Vec3{-3, 0, 3});
    HumanoidStatusNPC& far = Spawn(kCivilian, wall + Vec3{-5, 0, 5});
    HumanoidStatusNPC& shielded = Spawn(kCivilian, wall + Vec3{0, 0, -0.8f});
    Wait(0.5f);
    const Vec3 stood = PlaceOf(near);

    auto& blast = PoolManager::Instance()
                      ->GetFromPool(Resources::Load<Object>("Effects/RocketExplosion"), centre)
                      .Get<Explosion>();
    // The checks follow with no wait, so they rely on Init dealing all the damage before it
    // returns.
    blast.Init({}, 40, 8);
    EXPECT_LT(near.Health.Current, far.Health.Current);
    EXPECT_LT(far.Health.Current, far.Health.Max);
    EXPECT_EQ(shielded.Health.Current, shielded.Health.Max);
    EXPECT_TRUE(shielded.Host().IsActive());
    ASSERT_FALSE(near.Host().IsActive());
    Wait(0.4f);
    Screenshot("npcs-blast");

    // Fetched while the body is down: the component sits under the ragdoll's hips and not on the
    // NPC, whose own object is inactive by now.
    const Ref<RagdollWakeUper> wakeUp = near.GetRagdollHips()->FindInChildren<RagdollWakeUper>();
    ASSERT_TRUE(WaitUntil([&] { return wakeUp->CurrentState == RagdollState::Animated; }, 7));
    // Read once the body has settled and the animation has taken over, so it marks where the
    // person has to stand up again.
    const Vec3 lay = near.GetRagdollHips()->Position();
    Wait(0.6f);
    Screenshot("npcs-getting-up");
    ASSERT_TRUE(WaitUntil([&] { return near.Host().IsActive() && far.Host().IsActive(); }, 6));
    // Together these show that the blast threw the body and that it rises where it landed, not
    // back where it stood before.
    EXPECT_GT(Distance(lay, stood), 1.5f);
    EXPECT_LT(Distance(PlaceOf(near), lay), 1.2f);
    EXPECT_NEAR(PlaceOf(near).y, stood.y, 0.1f);
    // An up vector with y above 0.999 allows a tilt of at most about 2.6 degrees.
    EXPECT_GT(near.Host().Up().y, 0.999f);
}

TEST_F(Npcs, AutoAimTurnsANearMissOnAFighterIntoAHit) {
    ShopManager::Instance()->Give(*ItemsManager::Instance()->Host().FindChild("Weapons/Pistol")->Find<GameItemWeapon>(),
                                  false);
    Hero().WeaponController()->ChooseSlot(
        Hero().WeaponController()->WeaponSet.FirstSlotOfType(WeaponSlotTypes::Additional));
    HumanoidStatusNPC& npc = Spawn(kCivilian, places::kStart.Ahead(14));
    // Enough health to outlast the shooting, so that the target does not drop before the count at
    // the end.
    npc.Health.Setup(1000, 1000);
    npc.BaseNPC->Rouse();
    // Stopping the animator keeps the NPC in place, or the aim set up next would go stale.
    npc.BaseNPC->NPCAnimator->SetEnabled(false);
    ASSERT_TRUE(AimAt(npc.AimPoint() + Vec3::Left() * 0.8f));

    TargetManager& aiming = *TargetManager::Instance();
    // Changed only after the aim has been laid 0.8 to the left, so that the near miss is set up by
    // the mouse alone.
    aiming.ChangeAutoAim();
    ASSERT_TRUE(WaitUntil([&] { return aiming.AutoAimTarget == npc.Host(); }, 1));
    Wait(0.5f);
    Screenshot("auto_aim");
    EXPECT_EQ(aiming.CrosshairImage->Color, Color::Red());
    // The key is held for a second, and the limit of 950 asks for more than 50 points of damage in
    // that time.
    Press(Key::F, 1);
    EXPECT_LT(npc.Health.Current, 950) << "shot after shot";
}

TEST_F(Npcs, TheRopePullsAPedestrianOver) {
    HumanoidStatusNPC& victim = Spawn(kCivilian, places::kStart.Ahead(12));
    ASSERT_TRUE(AimAt(victim.AimPoint()));
    Wait(1);  // the rope starts on its cooldown
    Press(Key::R);
    ASSERT_TRUE(WaitUntil([&] { return victim.GetRagdollHips() != nullptr; }, 3));
    Wait(0.4f);
    Screenshot("npcs-roped");
    Wait(1);
    // The victim stood 12 away, so under 10 means that the rope has drawn it in and not merely
    // tipped it over.
    EXPECT_LT(Distance(victim.GetRagdollHips()->Position(), PlaceOf(Hero())), 10);
}

TEST_F(Npcs, AHealthKitSavesTheHeroFromALethalShot) {
    const GameItem& kit = *PickUpManager::Instance()->HealthKitGameItem;
    // One kit exactly: the rescue must use it up, which the count of 0 at the end confirms.
    ShopManager::SetBIValue(kit.ID, 1, kit.ShopVariables.gemPrice);
    // With a single point left, an ordinary bullet is lethal.
    Hero().Health.Set(1);
    Spawn(kGunman, places::kStart.Ahead(6)).BaseNPC->Rouse();

    ASSERT_TRUE(WaitUntil([] { return Hero().LastDamageType == DamageType::Bullet; }));
    EXPECT_FALSE(Hero().Dead);
    EXPECT_EQ(Hero().Health.Current, Hero().Health.Max);
    EXPECT_EQ(ShopManager::OwnedCount(kit), 0);
}

TEST_F(Npcs, BeingRunIntoKnocksOverOrKillsAndLeavesOneRagdollEitherWay) {
    // Throws a heavy box at the NPC from 1 behind and 1 up, along positive z. At speed 5 the box
    // covers that gap in 0.2 seconds, well within the second allowed for the NPC to go down.
    const auto runInto = [this](Vec3 place, float speed) -> HumanoidStatusNPC& {
        HumanoidStatusNPC& npc = Spawn(kCivilian, place);
        Object& weight = Object::Create("Weight");
        weight.SetLayer(Layers::Index("BigDynamic"));
        weight.SetPosition(place + Vec3{0, 1, -1});
        weight.Add<BoxCollider>();
        weight.Add<Body>().SetVelocity({0, 0, speed});
        EXPECT_TRUE(WaitUntil([&] { return !npc.Host().IsActive(); }, 1));
        // Removed at once, so that it can neither hit a second time nor come to lie on the
        // ragdoll.
        weight.DestroyNow();
        return npc;
    };

    const HumanoidStatusNPC& hurt = runInto(places::kStart.Ahead(10), 5);
    // A speed of 5 costs 3 × 5 = 15 points, give or take 1.
    EXPECT_NEAR(hurt.Health.Current, hurt.Health.Max - 3 * 5, 1);
    EXPECT_TRUE(runInto(places::kStart.Ahead(20), 20).Dead);
    // The survivor's ragdoll carries the wake-up and the dead one's the mark. One of each shows
    // that neither body was replaced twice or given both.
    EXPECT_EQ(FindAllInScenes<RagdollWakeUper>().size(), 1u);
    EXPECT_EQ(FindAllInScenes<RagdollMark>().size(), 1u);
}

TEST_F(Npcs, AKickedPedestrianGetsUpWithTheKicksDamage) {
    HumanoidStatusNPC& victim = Spawn(kCivilian, places::kStart.Ahead(1.5f));
    // Plenty of health, so that the kick knocks the victim down without killing it.
    victim.Health.Setup(1000, 1000);
    ASSERT_TRUE(WaitUntil([] { return IsShown("Kick"); }, 3));
    Press(Key::X);
    ASSERT_TRUE(WaitUntil([&] { return !victim.Host().IsActive(); }, 3));
    // While the ragdoll is in the air, damage is kept on the HitEntity beside its RagdollWakeUper;
    // the NPC's own object is inactive. That figure has to be carried back when it gets up.
    const float healthInFlight =
        victim.GetRagdollHips()->FindInChildren<RagdollWakeUper>()->Host().Get<HitEntity>().Health.Current;
    EXPECT_LT(healthInFlight, 1000);

    bool groaned = false;
    const bool up = WaitUntil(
        [&] {
            // Latched, because the sound may well be over by the poll in which the victim is on
            // its feet.
            groaned = groaned || Sounding("Grunt");
            return victim.Host().IsActive();
        },
        12);
    ASSERT_TRUE(up);
    EXPECT_TRUE(groaned) << "it groans as it heaves itself up";
    // Landing may hurt it further, so lower is allowed; higher would mean that the kick's damage
    // was lost on the way back.
    EXPECT_LE(victim.Health.Current, healthInFlight);
}

TEST_F(Npcs, NobodySurvivesDeepWaterWhetherInSightOrNot) {
    // The hero is first put out in the deep water and then back at the start, far from the
    // drowning.
    for (const sample::Spot& onlooker : {places::kDeepWater, places::kStart}) {
        PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(onlooker.Position);
        const HumanoidStatusNPC& npc = Spawn(kCivilian, places::kQuay.Ahead(30));
        EXPECT_TRUE(WaitUntil([&] { return npc.Dead; }, 4));
        // A wake-up left behind would mean that the drowned person is about to stand up again.
        EXPECT_FALSE(FindInScenes<RagdollWakeUper>());
    }
}

TEST_F(Npcs, AGetUpTakenBackToItsPoolWhileABodyLiesDownLeavesTheRagdollAsNew) {
    HumanoidStatusNPC& npc = Spawn(kCivilian, places::kStart.Ahead(6));
    // Called directly and with no damage, so the NPC is alive and its ragdoll is given a way to
    // get up.
    const Ref<Object> ragdoll = npc.ReplaceOnRagdoll(true);
    ASSERT_TRUE(ragdoll);
    Wait(0.3f);
    const Ref<RagdollWakeUper> wakeUp = npc.GetRagdollHips()->FindInChildren<RagdollWakeUper>();
    ASSERT_TRUE(wakeUp);

    // Only the wake-up goes back to its pool, ahead of time; the ragdoll stays. Whatever the
    // wake-up added to it, damage receivers and the animator's machine, has to go too, inactive
    // parts included.
    PoolManager::Instance()->ReturnToPool(wakeUp->Host());
    EXPECT_TRUE(ragdoll->FindAllInChildren<RagdollDamageReciever>(Search::IncludeInactive).empty());
    EXPECT_FALSE(ragdoll->Get<Animator>().Machine()) << "it keeps the way of getting up";
}

TEST_F(Npcs, ABodyFromThePoolHasNothingLeftOfItsLastLife) {
    HumanoidStatusNPC& npc = Spawn(kGunman, places::kStart.Ahead(6));
    const Ref<SmartHumanoidController> fighter = npc.BaseNPC->Rouse();
    HumanoidStatusNPC& rival = Spawn(kCivilian, places::kStart.Ahead(12));
    // The rival must not die, or the gunman could run out of reasons to shoot.
    rival.Immortal = true;
    fighter->IsFCKingManiac = true;
    fighter->AddPersonalTarget(rival);
    const Ref<RangedWeapon> gun = fighter->WeaponController->CurrentWeapon().As<RangedWeapon>();
    const int rounds = gun->AmmoCount();
    // At least one round has to be spent, or the later check that the gun is full again would
    // prove nothing.
    ASSERT_TRUE(WaitUntil([&] { return gun->AmmoCount() < rounds; }, 4));
    npc.RagdollDestroyTime = 0.5f;
    npc.Die();

    // The same address shows that the pool handed back the very object that died; with another one
    // the checks below would say nothing about leftovers.
    ASSERT_EQ(&Spawn(kGunman, places::kStart.Ahead(30)), &npc);
    EXPECT_EQ(npc.Health.Current, npc.Health.Max);
    EXPECT_EQ(npc.BaseNPC->CurrentControllerType(), Controller::Simple);
    ASSERT_EQ(npc.BaseNPC->Rouse(), fighter);
    EXPECT_EQ(gun->AmmoCount(), rounds);
    // The old corpse is due to go 0.5 seconds after the death. The new ragdoll appears at about
    // 0.3 and is looked at around 0.8, after that moment has passed, so a timer that still pointed
    // at this NPC would show.
    Wait(0.3f);
    npc.ReplaceOnRagdoll(true);
    Wait(0.5f);
    EXPECT_TRUE(npc.GetRagdollHips()) << "the old corpse, now gone, has not taken the new ragdoll with it";

    ASSERT_TRUE(WaitUntil([&] { return npc.Host().IsActive(); }));
    Wait(0.6f);
    // The personal target of its last life must be forgotten, so that it finds nobody to fight and
    // in time goes back to its Simple controller.
    EXPECT_FALSE(fighter->EnemyTarget());
    EXPECT_TRUE(WaitUntil([&] { return npc.BaseNPC->CurrentControllerType() == Controller::Simple; }, 18));
}

// One that means to close in on its mark while it aims keeps up its pace when it has no way to go at the moment,
// rather than slow to a stand until it finds one.
TEST_F(Npcs, AFighterWithNoWayToGoKeepsUpItsPace) {
    HumanoidStatusNPC& npc = Spawn(kGunman, places::kStart.Ahead(6));
    const Ref<SmartHumanoidController> fighter = npc.BaseNPC->Rouse();
    // Out of the range that it closes in to, but within the range that it shoots from.
    HumanoidStatusNPC& rival = Spawn(kCivilian, places::kStart.Ahead(6 + fighter->RangeAttackDistance - 1));
    rival.Immortal = true;
    // The rival has to stay put, since the distance between the two is what the test depends on.
    rival.BaseNPC->NPCAnimator->SetEnabled(false);
    fighter->IsFCKingManiac = true;
    fighter->AddPersonalTarget(rival);

    const Animator& animator = *npc.BaseNPC->NPCAnimator;
    float pace = 0;
    // The condition returns false on purpose: the wait is used as a loop of three seconds that
    // takes the path away at every poll, and its result is dropped.
    static_cast<void>(WaitUntil(
        [&] {
            fighter->NavMeshAgent->ClearPath();
            // Only the last reading taken while aiming is kept, so a pace that dies away slowly
            // shows up at the end as well.
            if (animator.GetBool(kStrafe)) pace = animator.GetFloat(kForward);
            return false;
        },
        3));
    EXPECT_TRUE(animator.GetBool(kStrafe)) << "it aims at its mark";
    EXPECT_GT(pace, fighter->RunSpeed * 0.8f);
}

TEST_F(Npcs, TheHeroGetsUpAfterAFallAndWalksOn) {
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(places::kDrop.Position);
    KeyDown(Key::S);
    ASSERT_TRUE(WaitUntil([] { return Hero().GetRagdollHips() != nullptr; }, 6));
    KeyUp(Key::S);
    const Ref<RagdollWakeUper> wakeUp = Hero().GetRagdollHips()->FindInChildren<RagdollWakeUper>();
    // BlendToAnim is the state in which the body passes from lying loose to the get-up animation;
    // the picture a second later catches it halfway.
    ASSERT_TRUE(WaitUntil([&] { return wakeUp->CurrentState == RagdollState::BlendToAnim; }, 7));
    Wait(1);
    Screenshot("npcs-hero-getting-up");
    ASSERT_TRUE(WaitUntil([] { return Hero().Host().IsActive(); }, 6));
    // Taken only once the hero is active again, so that the distance below measures his walking
    // and not the fall.
    const Vec3 stood = PlaceOf(Hero());
    EXPECT_LT(Hero().Health.Current, Hero().Health.Max);
    Press(Key::S, 1);
    EXPECT_GT(Distance(PlaceOf(Hero()), stood), 2);
}

TEST_F(Npcs, ABodyKickedIntoTheBayFloatsWhileTheHeroWatchesAndGoesOnceOutOfSight) {
    // Hero and victim stand 1.5 apart, the same gap as in the other kick test, with the hero
    // turned the way the quay faces.
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(places::kQuay.Ahead(2.5f),
                                                                    places::kQuay.Rotation());
    HumanoidStatusNPC& victim = Spawn(kCivilian, places::kQuay.Ahead(4));
    victim.Health.Setup(1000, 1000);  // the kick only throws it; the water kills it
    victim.BaseNPC->NPCAnimator->SetEnabled(false);
    ASSERT_TRUE(WaitUntil([] { return IsShown("Kick"); }, 3));
    Press(Key::X);
    ASSERT_TRUE(WaitUntil([&] { return !victim.Host().IsActive(); }, 3));
    const Ref<Object> hips = victim.GetRagdollHips();
    // The hips are only a part of the body; the root is the object that the pool hands out, so
    // that is the one to watch for its return.
    const Ref<Object> ragdoll = hips->Root();
    ASSERT_TRUE(WaitUntil([&] { return victim.Dead; }, 5));
    // The height at which the sensor counts a person as drowned: the water level less the depth
    // for drowning.
    const float drowningHeight = sample::street_plan::kWaterLevel - victim.WaterSensor->DepthForDrowning;

    Wait(4);
    Screenshot("body-afloat-in-the-bay");
    ASSERT_TRUE(ragdoll->IsActive()) << "the hero on the quay sees it";
    EXPECT_NEAR(hips->Position().y, drowningHeight, 1) << "it floats, not on the sea bed";

    KeyDown(Key::S);  // back from the edge, whose lip then hides the water near the quay
    // The body may go only when the hero can no longer see it, so he backs away until it does, for
    // 6 seconds at most.
    EXPECT_TRUE(WaitUntil([&] { return !ragdoll->IsActive(); }, 6));
    KeyUp(Key::S);
    EXPECT_GT(PlaceOf(Hero()).z, places::kQuay.Position.z);
    EXPECT_FALSE(PoolManager::Instance()->PrefabOf(ragdoll)) << "it is back in its pool";
}

}  // namespace
}  // namespace test
