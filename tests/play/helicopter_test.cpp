/*
 * Flies the helicopter from the helipad through boarding, rotor warm-up, climb, ceiling, steering,
 * rockets and leaving. Input goes in as keys or touches, and the results are read from the
 * controller, the guns and the machine's position. The long test is one flight whose stages build
 * on each other, while the two short ones hold the climb control from the moment of boarding.
 * Heights are compared with one taken on the pad, so the ground's own level does not matter.
 */
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/copters/drivable_helicopter.h"
#include "game/vehicles/copters/helicopter_controller.h"
#include "game/vehicles/copters/helicopter_gun_controller.h"
#include "game/weapons/projectiles/range_weapon_projectile.h"
#include "sample/city/places.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

class Helicopter : public CityPlay {
protected:
    void SetUp() override {
        Start();
        // The city may have no traffic manager, which is allowed; where there is one, spawning
        // stops so that new traffic does not get in the way.
        if (const auto traffic = FindInScenes<TrafficManager>()) traffic->EnableTrafficSpawn(false);
        Wait(0.5f);
        // The negative distance puts the hero behind the pad, 12 from it. The helicopter may
        // appear only after that, hence the wait before it is looked up.
        Manager().TeleportPlayerToPosition(places::kHelipad.Ahead(-12));
        ASSERT_TRUE(WaitUntil([] { return !FindAllInScenes<DrivableHelicopter>().empty(); }, 5));
        copter_ = Nearest<DrivableHelicopter>(places::kHelipad.Position);
    }

    static PlayerInteractionsManager& Manager() { return The<PlayerInteractionsManager>(); }
    HelicopterController& Pilot() const { return *copter_->controller.As<HelicopterController>(); }
    float Height() const { return copter_->Host().Position().y; }

    /// Boards with E beside it and holds the climb from then on: it stays on the pad while the pilot gets in and the
    /// rotor comes up to speed, and then goes up.
    void ClimbHeldFromBoarding(const std::function<void(bool)>& climb) {
        // The offset is in the helicopter's own axes, so the hero stands at the same side of it
        // whichever way it faces.
        Manager().TeleportPlayerToPosition(copter_->Host().PointToWorld({-1.9f, 0, 0}));
        ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 3));
        const float ground = Height();
        Press(Key::E);
        ASSERT_TRUE(WaitUntil([] { return Manager().inVehicle; }, 1));
        climb(true);
        // Adds a blade speed to a time, which works as long as the rotor gains one unit of speed a
        // second. A change to that rate has to change this sum too.
        const float warmUp = HelicopterController::EnterInAnimationLength + Pilot().AvaibleToFlyBladesRotateSpeed;
        // Looks one second before the rotor is ready. The four seconds allowed below therefore
        // leave about three for climbing 20 metres.
        Wait(warmUp - 1);
        EXPECT_LT(Height(), ground + 0.3f) << "no lift before the rotor is up to speed";
        const bool climbs = WaitUntil([&] { return Height() > ground + 20; }, 4);
        // Lets go and takes the picture before the result is checked, so a failed climb leaves a
        // picture too.
        climb(false);
        Screenshot("copter-lifted");
        EXPECT_TRUE(climbs) << "it climbs as soon as the rotor can lift it: " << Height() - ground << " m";
    }

    Ref<DrivableHelicopter> copter_;
};

TEST_F(Helicopter, ItWarmsUpClimbsToItsCeilingTiltsTurnsFiresInTurnAndFallsWhenLeft) {
    Manager().TeleportPlayerToPosition(copter_->Host().PointToWorld({-1.9f, 0, 0}));
    // The result is kept and checked after the picture, so that a missing offer can be seen.
    const bool offered = WaitUntil([] { return IsShown("GetInButton"); }, 3);
    Screenshot("copter-offer");
    ASSERT_TRUE(offered) << Distance(copter_->Host().Position(), Hero().Host().Position()) << " up "
                         << copter_->Host().Up().y << " y " << copter_->Host().Position().y;
    Press(Key::E);
    Wait(2);
    Screenshot("copter-walk");
    ASSERT_TRUE(WaitUntil([] { return Manager().inVehicle; }, 8)) << IsShown("GetInButton") << Hero().MoveToCar;
    Wait(2);
    Screenshot("copter-in");
    const float ground = Height();

    KeyDown(Key::Space);
    Wait(8);
    EXPECT_FALSE(Pilot().AvaibleToFly()) << "the rotor is still warming up";
    EXPECT_LT(Height(), ground + 0.3f) << "no lift for its warm-up";
    ASSERT_TRUE(WaitUntil([&] { return Pilot().AvaibleToFly(); }, 10));
    // Released as soon as the rotor is ready, so the machine stays on the pad for the check that
    // the guns are silent there.
    KeyUp(Key::Space);

    const HelicopterGunController& guns = *copter_->Host().FindInChildren<HelicopterGunController>();
    const int rounds = guns.Minigun()->AmmoInCartridgeCount();
    Press(Key::F, 1);
    EXPECT_TRUE(Pilot().IsGrounded());
    EXPECT_EQ(guns.Minigun()->AmmoInCartridgeCount(), rounds) << "no guns on the ground";

    KeyDown(Key::Space);
    ASSERT_TRUE(WaitUntil([&] { return Height() > ground + 25; }, 15));
    KeyUp(Key::Space);
    Screenshot("copter-climb");

    // Placed 5 above the ceiling directly, which spares the long climb to it.
    copter_->Host().SetPosition(copter_->Host().Position().WithY(HelicopterController::MaximumHelicopterY + 5));
    Wait(0.2f);
    EXPECT_FLOAT_EQ(Pilot().VerticalForce(), -Pilot().MaxVerticalVelocity) << "pushed down at its ceiling";
    copter_->Host().SetPosition(copter_->Host().Position().WithY(ground + 40));
    // Clears the downward speed that the ceiling gave it, which would otherwise carry on from the
    // new height.
    copter_->MainRigidbody()->SetVelocity({});
    Wait(1);
    ASSERT_TRUE(Manager().inVehicle);
    ASSERT_TRUE(Pilot().IsInitialized) << Pilot().IsGrounded() << " " << Height();

    KeyDown(Key::W);
    Wait(0.6f);
    Screenshot("copter-forward");
    // Euler angles may be given as 350 for -10, and DeltaAngle from 0 gives the signed tilt, so a
    // raised nose cannot pass as a large angle.
    EXPECT_GT(DeltaAngle(0, copter_->Host().LocalRotation().EulerAngles().x), 8) << "forward tilts it nose down";
    KeyUp(Key::W);
    Wait(2);

    const float heading = copter_->Host().Rotation().EulerAngles().y;
    Press(Key::Left, 1);
    // The key turns the camera, and the machine needs this time to follow it. A heading that goes
    // from 10 to 340 counts as -30 and passes.
    Wait(3);
    EXPECT_LT(DeltaAngle(heading, copter_->Host().Rotation().EulerAngles().y), -20) << "it turns to the camera";

    std::vector<int> launchPoints{guns.CurrentLauncherPointIndex()};
    KeyDown(Key::V);
    EXPECT_TRUE(WaitUntil(
        [&] {
            // Only a change of index is recorded, so three entries mean the starting pod and two
            // changes.
            if (guns.CurrentLauncherPointIndex() != launchPoints.back())
                launchPoints.push_back(guns.CurrentLauncherPointIndex());
            return launchPoints.size() >= 3;
        },
        8));
    KeyUp(Key::V);
    Screenshot("copter-rockets");
    EXPECT_EQ(launchPoints, (std::vector<int>{0, 1, 0})) << "the rockets leave from each pod in turn";

    // The height on leaving is the measure for both checks: less than 3 lost by the end of the
    // jump, more than 5 three seconds later.
    const float left = Height();
    Press(Key::E);
    ASSERT_TRUE(WaitUntil([] { return !Manager().inVehicle; }, 4));
    Wait(HelicopterController::JumpOutFromHelicopterAnimationLenght - 0.5f);
    EXPECT_GT(Height(), left - 3) << "it hovers a moment";
    Wait(3);
    Screenshot("copter-left");
    EXPECT_LT(Height(), left - 5) << "and then falls";
    EXPECT_TRUE(WaitUntil([] { return Hero().rootModel->IsActive(); }, 10)) << "the hero lands and is seen again";
}

TEST_F(Helicopter, SpaceHeldFromBoardingLiftsItOnceItsRotorIsUpToSpeed) {
    ClimbHeldFromBoarding([](bool held) { held ? KeyDown(Key::Space) : KeyUp(Key::Space); });
}

TEST_F(Helicopter, TheClimbButtonOnTheScreenHeldFromBoardingLiftsItToo) {
    // The button's place is looked up when the climb begins, after boarding, and not when the
    // lambda is made.
    ClimbHeldFromBoarding([](bool held) { held ? Touch(0, CentreOf("Copter/Climb")) : Lift(0); });
}

}  // namespace
}  // namespace test
