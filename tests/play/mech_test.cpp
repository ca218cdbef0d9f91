/*
 * Plays a mech that the hero pilots: getting in, walking, turning by quarters, firing, and being
 * put out by deep water. Before each test, SetUp starts the game, brings the hero to the runway
 * and picks one mech. Each test then calls GetIn, which leaves the hero inside, and drives with
 * key presses while reading the mech's pose and guns.
 */
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/mechs/drivable_mech.h"
#include "game/vehicles/mechs/mech_animation_controller.h"
#include "game/vehicles/mechs/mech_gun_controller.h"
#include "game/weapons/projectiles/range_weapon_projectile.h"
#include "sample/city/places.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

float Yaw(const Object& object) {
    return object.Rotation().EulerAngles().y;
}

class Mechs : public CityPlay {
protected:
    void SetUp() override {
        Start();
        if (const auto traffic = FindInScenes<TrafficManager>()) traffic->EnableTrafficSpawn(false);
        Wait(0.5f);
        Manager().TeleportPlayerToPosition(places::kRunway.Position + Vec3{-40, 0, 14});
        // With fewer than two mechs present, the nearest one found could be the wrong one.
        ASSERT_TRUE(WaitUntil([] { return FindAllInScenes<DrivableMech>().size() >= 2; }, 5));
        mech_ = Nearest<DrivableMech>(places::kRunway.Position + Vec3{-50, 0, 6});
    }

    static PlayerInteractionsManager& Manager() { return The<PlayerInteractionsManager>(); }

    void GetIn() {
        // The point is in the mech's own space, so it lies beside the mech whichever way that
        // faces.
        Manager().TeleportPlayerToPosition(mech_->Host().PointToWorld({2.2f, 0, 0}));
        ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 3));
        Press(Key::E);
        ASSERT_TRUE(WaitUntil([] { return Manager().inVehicle && IsShown("GetOutButton"); }, 6));
    }

    Ref<DrivableMech> mech_;
};

TEST_F(Mechs, ItStandsUpWalksTurnsAQuarterAtATimeAndFiresLasersAndARocket) {
    // A failed ASSERT inside GetIn returns from GetIn only; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(GetIn());
    Wait(1);
    Screenshot("mech-standing");
    const Object& body = mech_->Host();
    EXPECT_GT(mech_->Host().FindChild("Hips")->LocalPosition().y, 2) << "it stands up";

    const Vec3 start = body.Position();
    KeyDown(Key::W);
    Wait(2);
    KeyUp(Key::W);
    Screenshot("mech-walked");
    EXPECT_GT(Distance(body.Position(), start), 2) << "it walks";
    EXPECT_LT(Dot(body.Position() - start, body.Forward()), 0) << "toward the way it looks, along -z";
    Wait(1);

    const float heading = Yaw(body);
    Press(Key::X, 3);
    Wait(1);
    // DeltaAngle copes with the wrap at 360: from 350 to 80 counts as 90.
    EXPECT_NEAR(DeltaAngle(heading, Yaw(body)), 90, 3) << "holding the turn gives one quarter turn";
    Press(Key::C, 0.3f);
    Wait(2);
    EXPECT_NEAR(DeltaAngle(heading, Yaw(body)), 0, 4) << "and the other side turns it back";

    const MechGunController& guns = *mech_->GunController();
    const int laserRounds = guns.FirstLaser()->AmmoInCartridgeCount() + guns.SecondLaser()->AmmoInCartridgeCount();
    Press(Key::F, 0.3f);
    // One round from each laser lowers the sum by two; a longer burst may lower it further.
    EXPECT_LE(guns.FirstLaser()->AmmoInCartridgeCount() + guns.SecondLaser()->AmmoInCartridgeCount(), laserRounds - 2)
        << "Fire gives both lasers";
    Press(Key::V);
    Wait(0.2f);
    Screenshot("mech-rocket");
    EXPECT_TRUE(guns.Launcher()->IsRecharging) << "the second fire sends a rocket";
}

TEST_F(Mechs, DeepWaterPutsThePilotOut) {
    ASSERT_NO_FATAL_FAILURE(GetIn());
    Wait(1);
    mech_->Host().SetPose(places::kRampFoot.Position + Vec3::Down() * 1.5f, {});
    ASSERT_TRUE(WaitUntil([] { return !Manager().inVehicle; }, 4)) << "the water puts the pilot out";
    Wait(1);
    EXPECT_TRUE(Hero().rootModel->IsActive());
    // The hero must also be detached, without a parent object.
    EXPECT_FALSE(Hero().Host().Parent());
}

}  // namespace
}  // namespace test
