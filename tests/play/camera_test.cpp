/*
 * Plays the city with simulated touches, mouse moves and key presses, then checks where the camera
 * ends up and what it shows. The fixture starts the city before each test and reads angles and
 * distances straight from the live rig, so a test that looks for a change stores the earlier
 * reading first. Input takes effect as game time runs, which is why short waits stand between an
 * action and its check. Many expected numbers follow from the pose the hero starts in or is put
 * into by StandAt.
 */
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/collision/transparency_manager.h"
#include "game/camera_input/controls/camera_sensitivity_slider.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/effects/fall.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "sample/arsenal/arsenal.h"
#include "sample/camera/camera_spots.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

class CameraPlay : public CityPlay {
protected:
    void SetUp() override {
        Start();
        Wait(1.2f);
    }

    static MultiCamera& Rig() { return *The<CameraManager>().RigCamera; }
    // Grows as the view turns right. Two readings are compared through DeltaAngle where a turn is
    // measured, so that passing the wrap of a full circle does not spoil the difference.
    static float Yaw() { return ToDegrees(Math::ToSpherical(Rig().Host().Forward()).Yaw); }
    /// Degrees, positive up.
    static float Pitch() { return ToDegrees(Math::ToSpherical(Rig().Host().Forward()).Pitch); }
    // Height is left out, so this is the distance over the ground between camera and hero, not the
    // length of the line of sight.
    static float Reach() { return Distance(Rig().Host().Position().Flat(), Hero().Host().Position().Flat()); }

    /// Puts the hero there, with the camera behind.
    void StandAt(const sample::Spot& spot) {
        Hero().Host().SetPose(spot.Position, spot.Rotation());
        // The reset follows the new pose, since the place behind the hero depends on it. The wait
        // then gives the camera time to settle before a test measures it.
        The<CameraManager>().GetCurrentCameraMode()->Reset();
        Wait(1.5f);
    }
};

TEST_F(CameraPlay, TheLookPadAndTheMouseTurnItAndItSwingsBackBehind) {
    EXPECT_NEAR(Yaw(), places::kStart.Heading, 0.5f);
    Screenshot("camera-start");
    Swipe({60, 0});
    EXPECT_NEAR(Yaw(), 28.6f, 0.5f);
    FindInScenes<CameraSensitivitySlider>(Search::IncludeInactive)->SetValue(2);
    // With the slider at 2, 60 units to the left turn the view by 57.2 degrees, from 28.6 to
    // -28.6. The 200 units downwards would be about 190 degrees at that rate, so -70 is the limit
    // at which the pitch stops.
    Swipe({-60, -200});
    EXPECT_NEAR(Yaw(), -28.6f, 0.5f);
    EXPECT_NEAR(Pitch(), -70, 0.1f);

    KeyDown(Key::MouseRight);
    // Frames have to run between press, move and release; otherwise the game could meet all three
    // in one frame.
    Wait(0.05f);
    MoveMouse({-30, 0});
    Wait(0.05f);
    KeyUp(Key::MouseRight);
    EXPECT_LT(Yaw(), -45);

    // Five seconds of walking undo the turns above: the view comes back behind the hero, and the
    // pitch rises from -70 to between -10 and 4.
    Press(Key::W, 5);
    EXPECT_LT(Angle(Rig().Host().Forward().Flat(), Hero().Host().Forward()), 8);
    EXPECT_NEAR(Pitch(), -3, 7);
}

TEST_F(CameraPlay, TheArrowKeysTurnItAtOneRateWhateverTheFrameRate) {
    // Returns the signed turn in degrees. It runs the frames itself instead of using Wait, because
    // the length of a frame is what the test varies.
    const auto turnWhileHeld = [](Key key, float seconds, double frameSeconds) {
        const float before = Yaw();
        const auto runFor = [&](double length) {
            // Stopping half a frame early keeps rounding from adding a frame: 0.1 seconds gives 6
            // frames at 1/60 and 2 at 1/20.
            for (double passed = 0; passed < length - frameSeconds / 2; passed += frameSeconds) {
                Runtime::RunFrame(frameSeconds);
            }
        };
        KeyDown(key);
        runFor(seconds);
        KeyUp(key);
        // One more frame lets the game see the release before the yaw is read.
        runFor(frameSeconds);
        return DeltaAngle(before, Yaw());
    };
    // Two radians a second. A tenth of a second gives 11.46 degrees, and one frame too many would
    // add 1.9 at 1/60 or 5.7 at 1/20, both beyond the tolerance of 0.5.
    constexpr float kDegreesASecond = 114.6f;
    for (const double frameSeconds : {1.0 / 60, 1.0 / 20}) {
        EXPECT_NEAR(turnWhileHeld(Key::Right, 0.1f, frameSeconds), kDegreesASecond / 10, 0.5f) << frameSeconds;
        EXPECT_NEAR(turnWhileHeld(Key::Left, 1, frameSeconds), -kDegreesASecond, 1) << frameSeconds;
    }
}

TEST_F(CameraPlay, TwoThumbsWorkAtOnceAndAHeldStickOffersAutoRun) {
    const Vec2 stick = CentreOf("OnGroundControls/MoveStick/Base");
    // Finger 0 stays down until Lift, so the swipe below happens while the stick is held.
    Touch(0, stick);
    Wait(0.05f);
    Touch(0, stick + Vec2{0, 50});
    Swipe({10, 0});
    Wait(1.5f);
    EXPECT_GT(Yaw(), 3);
    EXPECT_GT(Distance(Hero().Host().Position(), places::kStart.Position), 3);
    // The offer must not come at once: it is still absent after these 1.5 seconds and present half
    // a second later.
    EXPECT_FALSE(IsShown("AutoRun/Offer"));
    Wait(0.5f);
    EXPECT_TRUE(IsShown("AutoRun/Offer"));
    Screenshot("camera-auto-run-offer");

    // Letting go while the offer is shown locks the run, so the hero sprints on with no finger on
    // the stick until the stick is tapped.
    Lift(0);
    Wait(1);
    EXPECT_TRUE(IsShown("AutoRun/Lock"));
    EXPECT_TRUE(Hero().IsSprinting());
    Screenshot("camera-auto-run");

    Tap("OnGroundControls/MoveStick");
    Wait(0.3f);
    EXPECT_FALSE(Hero().IsSprinting());
    EXPECT_EQ(Controls::GetAxis("Vertical"), 0);
}

TEST_F(CameraPlay, AWallBringsItInAndASeeThroughBoardFades) {
    // Heading 180 faces the hero towards negative z, which puts the camera behind it on the
    // positive side, where backing up with S brings it to the wall.
    StandAt({places::kTowerFoot.Position, 180});
    EXPECT_GT(Reach(), 4);
    Press(Key::S, 0.9f);
    Wait(0.5f);
    EXPECT_LT(Reach(), 3.5f);
    EXPECT_LT(Rig().Host().Position().z, places::kTowerFoot.Ahead(6).z);
    Screenshot("camera-wall");

    const Object& board = *FindObject("MapBoard");
    StandAt({sample::kMapBoard.Ahead(2), 0});
    // The board fades instead of pulling the camera in, so the distance stays as it is in the
    // open.
    EXPECT_GT(Reach(), 4);
    EXPECT_NEAR(TransparencyManager::GetAlpha(board), 0.5f, 0.02f);
    Screenshot("camera-see-through");
    Press(Key::W, 2.5f);
    EXPECT_EQ(TransparencyManager::GetAlpha(board), 1);
}

TEST_F(CameraPlay, AimingAGunNarrowsTheViewOverTheShoulder) {
    game::ShopManager::Instance()->Give(sample::WeaponItem(sample::Arm::Pistol), false);
    StandAt(places::WeaponSpot(1));
    Press(Key::Q);
    Wait(0.5f);
    Press(Key::Digit3);
    Wait(0.5f);
    KeyDown(Key::MouseRight);
    KeyDown(Key::MouseLeft);
    ASSERT_TRUE(WaitUntil([] { return Rig().FieldOfView() < 59; }, 2));
    // WaitUntil returns on the first frame below 59, so a view that jumped straight to 40 would
    // fail here.
    EXPECT_GT(Rig().FieldOfView(), 45) << "it blends";
    Wait(0.6f);
    EXPECT_FLOAT_EQ(Rig().FieldOfView(), 40);
    EXPECT_LT(Rig().WorldToScreenPoint(Hero().Host().Position()).x, kScreenSize.x / 2 - 50);
    Screenshot("camera-aim");

    const float yaw = Yaw();
    MoveMouse({40, 0});
    Wait(0.05f);
    EXPECT_GT(DeltaAngle(yaw, Yaw()), 5) << "the mouse still looks while firing";
    // Only the fire button is released. The right button stays down, and the view must still widen
    // to 60.
    KeyUp(Key::MouseLeft);
    EXPECT_TRUE(WaitUntil([] { return Rig().FieldOfView() == 60; }, 3));
}

TEST_F(CameraPlay, TheFlightControlsReplaceThoseOnFootAndComeBack) {
    Press(Key::Space);
    Wait(0.2f);
    Press(Key::V);
    ASSERT_TRUE(WaitUntil([] { return IsShown("FlightControls/Fly"); }, 2));
    EXPECT_FALSE(IsShown("OnGroundControls/Jump"));
    // An upward swipe raises the pitch, so that flying forward also gains height.
    Swipe({0, 60});
    Press(Key::W, 2);
    EXPECT_GT(Hero().Host().Position().y, 3);
    Screenshot("camera-flight");

    Press(Key::V);
    EXPECT_TRUE(WaitUntil([] { return IsShown("OnGroundControls/Jump"); }, 2));
}

TEST_F(CameraPlay, InACarItPullsBackWithSpeedAndTurnsBehindTheTravel) {
    // A failed assertion inside the helper ends only the helper. This wrapper ends the test too,
    // before the vehicle is used below.
    ASSERT_NO_FATAL_FAILURE(GetIntoTheParkedCar());
    Object& car = The<PlayerInteractionsManager>().LastDrivableVehicle->Host();
    car.SetPose(places::kRunway.Position + Vec3::Up() * 0.5f, places::kRunway.Rotation());
    Wait(1.5f);
    const auto reach = [&] { return Distance(Rig().Host().Position(), car.Position()); };
    const float atRest = reach();

    // At 28.6 degrees for 60 units this is about 71 degrees, enough to show that driving brings
    // the view back.
    Swipe({150, 0});
    EXPECT_GT(Yaw(), 60);
    KeyDown(Key::W);
    Wait(5);
    EXPECT_LT(Angle(Rig().Host().Forward().Flat(), car.Forward().Flat()), 3);
    EXPECT_GT(reach(), atRest + 1);
    Screenshot("camera-driving");
}

TEST_F(CameraPlay, ItLooksDownOnTheDeadHeroAndCircles) {
    Hero().Die();
    ASSERT_TRUE(WaitUntil([] { return Pitch() < -49.5f; }, 1.2f));
    const float yaw = Yaw();
    Wait(0.3f);
    EXPECT_GT(DeltaAngle(yaw, Yaw()), 3);
}

TEST_F(CameraPlay, EachEffectOfTheRigIsFeltAndSettles) {
    Object& camera = Rig().Host();
    const Vec3 position = camera.Position();
    const Vec3 forward = camera.Forward();
    // Adds units of distance to degrees of turn, so one number covers effects that shift the
    // camera and effects that tilt it.
    const auto disturbance = [&] { return Distance(camera.Position(), position) + Angle(camera.Forward(), forward); };

    // Set by hand, as the hero does not fall in this test.
    The<Fall>().ImpactVelocity = 20;
    for (const auto& effect : camera.FindAll<CameraEffect>()) {
        SCOPED_TRACE(effect->Type().Name());
        effect->Play();
        EXPECT_TRUE(WaitUntil([&] { return disturbance() > 0.1f; }, effect->Length));
        EXPECT_TRUE(WaitUntil([&] { return !effect->Playing(); }, 2.1f));
        Wait(0.05f);
        // Below the 0.1 that counts as felt, so what is left of one effect cannot pass for the
        // start of the next.
        EXPECT_LT(disturbance(), 0.05f);
    }
}

TEST_F(CameraPlay, TheTowersRoofWidensTheViewUntilTheHeroLeaves) {
    const float usual = Reach();
    StandAt(places::kTowerRoof);
    Wait(1);
    EXPECT_NEAR(Reach(), sample::kLookoutDistance, 0.4f);
    Screenshot("camera-lookout");
    StandAt(places::kStart);
    Wait(1);
    EXPECT_NEAR(Reach(), usual, 0.1f);
}

}  // namespace
}  // namespace test
