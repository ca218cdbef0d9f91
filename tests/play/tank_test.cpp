/*
 * Drives a tank through its controls and checks what it does to itself and to people near it. The
 * fixture stops traffic, moves the hero to the airfield and keeps the tank nearest the runway;
 * each test then boards it through the same helper before pressing any key. Steering and aiming
 * are judged by changes of angle, firing by the reload flag and its image, and running people over
 * by their loss of health.
 */
#include "engine/content/resources.h"
#include "engine/ui/image.h"
#include "game/camera_input/controls/vehicle_panels.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/tanks/drivable_tank.h"
#include "game/vehicles/tanks/tank_controller.h"
#include "game/vehicles/tanks/tank_gun_controller.h"
#include "game/weapons/projectiles/range_weapon_projectile.h"
#include "sample/city/places.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

// The heading about the vertical axis. The callers compare two of them through DeltaAngle and not
// by subtraction, because the raw angle jumps where a full turn ends.
float Yaw(const Object& object) {
    return object.Rotation().EulerAngles().y;
}

class Tank : public CityPlay {
protected:
    void SetUp() override {
        Start();
        // With no traffic spawned, no passing car can push the tank or hurt the pedestrian.
        if (const auto traffic = FindInScenes<TrafficManager>()) traffic->EnableTrafficSpawn(false);
        Wait(0.5f);
        // It stands on the airfield, which comes to life once the hero is there.
        Manager().TeleportPlayerToPosition(places::kRunway.Ahead(-6));
        ASSERT_TRUE(WaitUntil([] { return !FindAllInScenes<DrivableTank>().empty(); }, 5));
        tank_ = Nearest<DrivableTank>(places::kRunway.Position);
    }

    static PlayerInteractionsManager& Manager() { return The<PlayerInteractionsManager>(); }

    // Its asserts end only this helper, so the tests wrap the call in ASSERT_NO_FATAL_FAILURE to
    // stop as well when boarding fails.
    void GetIn() {
        Manager().TeleportPlayerToPosition(tank_->Host().PointToWorld({-3, 0, 0}));
        ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 3));
        Press(Key::E);
        // Both signs are needed: the hero counted as inside, and the button for leaving on show.
        ASSERT_TRUE(WaitUntil([] { return Manager().inVehicle && IsShown("GetOutButton"); }, 5));
        Wait(0.5f);
    }

    Ref<DrivableTank> tank_;
};

TEST_F(Tank, SteeringAloneTurnsItOnTheSpotAndTheTowerAndBarrelFollowTheCameraWithinTheirLimits) {
    ASSERT_NO_FATAL_FAILURE(GetIn());
    EXPECT_FALSE(Hero().rootModel->IsActive()) << "the crew sits out of sight";
    Screenshot("tank-in");
    const Object& hull = tank_->Host();
    const Vec3 start = hull.Position();
    const float heading = Yaw(hull);
    Press(Key::D, 3);
    Screenshot("tank-turned");
    EXPECT_GT(std::abs(DeltaAngle(heading, Yaw(hull))), 30) << "it turns";
    // Height is left out, so the hull settling on its tracks does not count as travel.
    EXPECT_LT(Distance(hull.Position().WithY(0), start.WithY(0)), 1.5f) << "on the spot";

    Wait(1);
    const Object& tower = *tank_->Tower;
    // The angle is taken from the hull, so a turn of the whole tank does not pass for a turn of
    // the tower: hull at 90 and tower at 100 give 10.
    const float towerBefore = DeltaAngle(Yaw(hull), Yaw(tower));
    Press(Key::Left, 0.5f);
    const float towerAfterHalfASecond = DeltaAngle(Yaw(hull), Yaw(tower));
    // An upper bound only, with 5 degrees to spare: a rate of 40 a second would allow 25 in this
    // half second. That the tower moves at all is checked further down.
    EXPECT_LE(std::abs(DeltaAngle(towerBefore, towerAfterHalfASecond)), TankGunController::TowerTurnRate * 0.5f + 5)
        << "at its rate";
    Press(Key::Left, 2);
    Wait(2);
    Screenshot("tank-tower");
    Press(Key::Left, 1.5f);
    Wait(2);
    Screenshot("tank-tower-side");
    EXPECT_GT(std::abs(DeltaAngle(towerBefore, DeltaAngle(Yaw(hull), Yaw(tower)))), 20)
        << "the tower follows the camera";
    // Raising the barrel makes this angle negative, and DeltaAngle from 0 turns a reading of 350
    // into -10. The limit upwards is therefore negated: 15 would allow down to -15.5, half a
    // degree being tolerance.
    const float pitch = DeltaAngle(0, tank_->MainGun->LocalRotation().EulerAngles().x);
    EXPECT_GE(pitch, -tank_->Gun()->Laying.MaxElevationLimit - 0.5f);
    EXPECT_LE(pitch, tank_->Gun()->Laying.MinElevationLimit + 0.5f);
}

TEST_F(Tank, FireSendsAShellAndTheReloadImageRunsDown) {
    ASSERT_NO_FATAL_FAILURE(GetIn());
    const Image& reload = *The<TankControlPanel>().ReloadIndicator;
    const RangeWeaponProjectile& cannon = *tank_->Gun()->Cannon();
    Press(Key::F);
    Wait(0.2f);
    Screenshot("tank-fire");
    EXPECT_TRUE(cannon.IsRecharging);
    // The image starts nearly full and empties as the reload goes on; the flag has to be down
    // again roughly three and a half seconds after the shot.
    EXPECT_GT(reload.Fill, 0.8f);
    Wait(1.2f);
    EXPECT_LT(reload.Fill, 0.7f) << "the reload runs down";
    Wait(2);
    EXPECT_FALSE(cannon.IsRecharging);
}

TEST_F(Tank, APedestrianRunOverIsHurt) {
    ASSERT_NO_FATAL_FAILURE(GetIn());
    // The person is put seven units ahead in the tank's own space, so driving straight on meets
    // them whichever way the hull points.
    Object& person = PoolManager::Instance()->GetFromPool(Resources::Load<Object>("People/StudentNpc"),
                                                          tank_->Host().PointToWorld({0, 0, 7}));
    HumanoidStatusNPC& victim = person.Get<HumanoidStatusNPC>();
    const float health = victim.Health.Current;
    KeyDown(Key::W);
    const bool hurt = WaitUntil([&] { return victim.Health.Current < health || !victim.IsLive(); }, 8);
    KeyUp(Key::W);
    Screenshot("tank-run-over");
    EXPECT_TRUE(hurt);

    Press(Key::E);
    ASSERT_TRUE(WaitUntil([] { return !Manager().inVehicle; }, 4));
    Wait(1);
    EXPECT_TRUE(Hero().rootModel->IsActive()) << "the hero is seen again";
    // The hero must hang under no other object after getting out, or it would be carried along
    // with the tank.
    EXPECT_FALSE(Hero().Host().Parent());
}

TEST_F(Tank, WhoeverStepsOntoTheTowerIsCrushedAsByTheHull) {
    constexpr float kCrush = 100;  // whatever the speed, while a fall this short hurts nobody by itself
    ASSERT_NO_FATAL_FAILURE(GetIn());
    const Object& tower = *tank_->Host().FindDescendant("Tower");
    // A little above the tower's origin, so that the person drops onto it.
    Object& person = PoolManager::Instance()->GetFromPool(Resources::Load<Object>("People/StudentNpc"),
                                                          tower.PointToWorld({0, 0.85f, 0}));
    HumanoidStatusNPC& victim = person.Get<HumanoidStatusNPC>();
    const float health = victim.Health.Current;
    Press(Key::A, 0.3f);
    // Someone with less than 100 health cannot lose that much and passes by dying instead.
    EXPECT_TRUE(WaitUntil([&] { return victim.Health.Current <= health - kCrush || !victim.IsLive(); }, 3));
    Screenshot("tank-tower-crush");
}

}  // namespace
}  // namespace test
